#include "mobile_services/web_requests/ExtendedPostWebRequest.h"

namespace Tarvo::MobileToolkit {
ExtendedPostWebRequest::ExtendedPostWebRequest(std::string url, const std::string_view postData, Callback callback)
    : ExtendedWebRequest(Engine::WebRequest::Post(std::move(url), postData), std::move(callback)) {}
} // namespace Tarvo::MobileToolkit

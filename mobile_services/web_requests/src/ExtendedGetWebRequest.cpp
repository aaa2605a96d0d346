#include "mobile_services/web_requests/ExtendedGetWebRequest.h"

namespace Tarvo::MobileToolkit {
ExtendedGetWebRequest::ExtendedGetWebRequest(std::string url, Callback callback)
    : ExtendedWebRequest(Engine::WebRequest::Get(std::move(url)), std::move(callback)) {}
} // namespace Tarvo::MobileToolkit

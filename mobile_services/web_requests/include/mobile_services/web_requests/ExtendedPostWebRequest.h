#pragma once

#include "mobile_services/web_requests/ExtendedWebRequest.h"

#include <string_view>

namespace Tarvo::MobileToolkit {
/// A POST of a URL whose body is postData URL-encoded whole, sent as "application/x-www-form-urlencoded".
class ExtendedPostWebRequest : public ExtendedWebRequest {
public:
	ExtendedPostWebRequest(std::string url, std::string_view postData, Callback callback);
};
} // namespace Tarvo::MobileToolkit

#pragma once

#include "mobile_services/web_requests/ExtendedWebRequest.h"

namespace Tarvo::MobileToolkit {
/// A GET of a URL.
class ExtendedGetWebRequest : public ExtendedWebRequest {
public:
	ExtendedGetWebRequest(std::string url, Callback callback);
};
} // namespace Tarvo::MobileToolkit

#pragma once

#include "mobile_services/toolkit_manager/MobileToolkitManager.h"

namespace Tarvo::MobileToolkit {
/// What the start-up asks of the internet checker.
class IStartupInternetChecker {
public:
	virtual ~IStartupInternetChecker() = default;
	/// Adds the checker as the manager's "InternetChecker" feature; it tests the connection once it runs.
	virtual void AddTo(MobileToolkitManager& manager) = 0;
	/// Whether the first connection test has finished.
	[[nodiscard]] virtual bool HasTestedConnection() = 0;
	/// Sends the connection events.
	virtual void SendAnalytics() = 0;
};
} // namespace Tarvo::MobileToolkit

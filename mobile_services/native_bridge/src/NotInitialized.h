#pragma once

#include "foundations/core/Debug.h"

namespace Tarvo::MobileToolkit::Native::Detail {
/// Logs the not-initialised error unless initialized; returns initialized.
inline bool RequireInitialized(const bool initialized) {
	if (!initialized) {
		Debug::LogError("[LocalNotifications] Not initialized! Please initialize first");
	}
	return initialized;
}
} // namespace Tarvo::MobileToolkit::Native::Detail

/*
 * Declares how a platform reports the user's tracking choice: read directly as a status, or
 * requested and delivered to a callback.
 */
#pragma once

#include <cstdint>
#include <functional>

namespace Tarvo::MobileToolkit::Native {
enum class TrackingAuthorizationStatus : int32_t { Authorized = 0, Denied = 1, ShouldBeAsked = 2 };

class ITrackingAuthorization {
public:
	virtual ~ITrackingAuthorization() = default;
	virtual void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> callback) = 0;
	[[nodiscard]] virtual TrackingAuthorizationStatus GetTrackingAuthorizationStatus() = 0;
};
} // namespace Tarvo::MobileToolkit::Native

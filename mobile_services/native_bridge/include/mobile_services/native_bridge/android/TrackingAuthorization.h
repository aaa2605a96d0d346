#pragma once

#include "mobile_services/native_bridge/ITrackingAuthorization.h"
#include "mobile_services/native_bridge/android/ANFeature.h"

namespace Tarvo::MobileToolkit::Native::Android {
/// Android asks no tracking authorization: always authorized, and a request never calls back.
class TrackingAuthorization : public ANFeature, public ITrackingAuthorization {
public:
	[[nodiscard]] std::optional<std::string_view> m_FeatureName() const override { return std::nullopt; }
	void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)>) override {}
	TrackingAuthorizationStatus GetTrackingAuthorizationStatus() override {
		return TrackingAuthorizationStatus::Authorized;
	}
};
} // namespace Tarvo::MobileToolkit::Native::Android

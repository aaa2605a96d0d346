#pragma once

#include "mobile_services/native_bridge/standalone/StandaloneFeatures.h"

#include "mobile_services/native_bridge/NativePlatformFeatures.h"

namespace Tarvo::MobileToolkit::Native::Standalone {
/// The platform off the phone: its features do nothing or answer at once. Added with its five features, without
/// any call to a plugin; the start-up never installs it.
class StandaloneNative
    : public NativePlatformFeatures<Standalone::Dialogs, Standalone::SocialSharing, Standalone::LocalNotifications,
                                    Standalone::Vibrations, Standalone::TrackingAuthorization> {
protected:
	void Awake() override;
};
} // namespace Tarvo::MobileToolkit::Native::Standalone

/*
 * Groups the five feature interfaces behind one object, so callers can use a platform without
 * knowing its concrete type. The accessors return references, so an implementation needs an object
 * to return for each feature, even one that does nothing.
 */
#pragma once

#include "mobile_services/native_bridge/IDialogs.h"
#include "mobile_services/native_bridge/ILocalNotifications.h"
#include "mobile_services/native_bridge/ISocialSharing.h"
#include "mobile_services/native_bridge/ITrackingAuthorization.h"
#include "mobile_services/native_bridge/IVibrations.h"

namespace Tarvo::MobileToolkit::Native {
/// One way of reaching the phone's own facilities.
class INativePlatform {
public:
	virtual ~INativePlatform() = default;
	[[nodiscard]] virtual IDialogs& Dialogs() = 0;
	[[nodiscard]] virtual ISocialSharing& SocialSharing() = 0;
	[[nodiscard]] virtual ILocalNotifications& LocalNotifications() = 0;
	[[nodiscard]] virtual IVibrations& Vibrations() = 0;
	[[nodiscard]] virtual ITrackingAuthorization& TrackingAuthorization() = 0;
};
} // namespace Tarvo::MobileToolkit::Native

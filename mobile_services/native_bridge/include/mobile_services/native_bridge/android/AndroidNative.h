#pragma once

#include "mobile_services/native_bridge/NativePlatformFeatures.h"
#include "mobile_services/native_bridge/android/Dialogs.h"
#include "mobile_services/native_bridge/android/LocalNotifications.h"
#include "mobile_services/native_bridge/android/SocialSharing.h"
#include "mobile_services/native_bridge/android/TrackingAuthorization.h"
#include "mobile_services/native_bridge/android/Vibrations.h"

#include <string_view>

namespace Tarvo::MobileToolkit::Native::Android {
/// The phone's platform: when added, tells the plugin to answer to this object's name, takes the plugin instance and
/// adds the five features to its own object. The plugin's replies reach the dialogs until this is destroyed.
class AndroidNative
    : public NativePlatformFeatures<Android::Dialogs, Android::SocialSharing, Android::LocalNotifications,
                                    Android::Vibrations, Android::TrackingAuthorization> {
public:
	static constexpr std::string_view PLUGIN_PACKAGE = "com.vossmere.plosk.androidnative.Plosk_AndroidNative";

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	void OnMessage(std::string_view method, std::string_view message) const;

	Sdks::AndroidBridge::JavaObject m_NativeInstance;
	std::string m_ReceiverName;
};
} // namespace Tarvo::MobileToolkit::Native::Android

/*
 * Drives the device vibrator through Android's own service, ignoring the plugin instance handed to
 * Initialize. The service is fetched twice: m_Vibrator, from the activity, does the vibrating, and
 * m_VibratorService, from the application context, tells whether there is a vibrator. Initialize
 * must run before the other methods.
 */
#include "mobile_services/native_bridge/android/Vibrations.h"

#include "sdks/android_bridge/AndroidBridgeSdk.h"

namespace Tarvo::MobileToolkit::Native::Android {
using Sdks::AndroidBridge::AndroidBridgeSdk;
using Sdks::AndroidBridge::JavaClass;

void Vibrations::Initialize(const Sdks::AndroidBridge::JavaObject&) {
	// The player class is opened only for its activity and let go at once.
	const Sdks::AndroidBridge::JavaObject activity =
	    JavaClass(AndroidBridgeSdk::PLAYER_CLASS).GetStaticObject("currentActivity");
	m_Vibrator = activity.CallObject("getSystemService", {std::string("vibrator")});
	m_ContextObject = activity.CallObject("getApplicationContext");
	m_ContextClass.emplace(AndroidBridgeSdk::CONTEXT_CLASS);
	// This lookup reads the service name from Android's context class, where the one above spells
	// it out.
	const std::string serviceName = m_ContextClass->GetStaticString("VIBRATOR_SERVICE");
	m_VibratorService = m_ContextObject.CallObject("getSystemService", {serviceName});
}

bool Vibrations::HasVibration() {
	return m_VibratorService.CallBool("hasVibrator");
}

void Vibrations::VibrateShort() {
	if (HasVibration()) {
		VibrateMilliseconds(33);
	}
}

void Vibrations::VibrateMilliseconds(const int64_t milliseconds) {
	// Android's vibrate takes a Java long, hence the 64-bit argument. The check for a vibrator is
	// made in VibrateShort, not here.
	m_Vibrator.Call("vibrate", {milliseconds});
}
} // namespace Tarvo::MobileToolkit::Native::Android

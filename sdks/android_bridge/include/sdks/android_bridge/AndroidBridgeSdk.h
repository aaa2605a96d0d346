#pragma once

#include <string>
#include <string_view>

namespace Sdks::AndroidBridge {
struct AndroidBridgeSettings {
	/// Seconds of real time before the native dialog is answered.
	double DialogAnswerDelaySeconds = 0.5;
	/// The index the player "presses"; sent as it is, even when the dialog has fewer buttons.
	int DialogAnswerButton = 0;
	/// The file name the sharing object gives for the shared image.
	std::string ShareImageName = "share_image.jpg";
	/// The desktop has no vibrator unless a setting says so.
	bool HasVibrator = false;
};

/// Stand-in for the phone side of the Java bridge: the native plugin and the system vibrator. Every call that reaches
/// a known method is recorded in "android_bridge", and so is every reply sent back. Main thread only.
class AndroidBridgeSdk {
public:
	static constexpr std::string_view RECORD = "android_bridge";
	static constexpr std::string_view PLUGIN_CLASS = "com.vossmere.plosk.androidnative.Plosk_AndroidNative";
	/// The engine's player class, whose static "currentActivity" is the running activity.
	static constexpr std::string_view PLAYER_CLASS = "com.brenk.engine.BrenkPlayer";
	static constexpr std::string_view CONTEXT_CLASS = "android.content.Context";

	[[nodiscard]] static AndroidBridgeSettings& Settings();
};
} // namespace Sdks::AndroidBridge

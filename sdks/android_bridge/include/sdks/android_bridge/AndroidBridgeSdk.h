#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Sdks::AndroidBridge {
struct AndroidBridgeSettings {
	/// The file name the sharing object gives for the shared image.
	std::string ShareImageName = "share_image.jpg";
	/// The desktop has no vibrator unless a setting says so.
	bool HasVibrator = false;
};

/// Stand-in for the phone side of the Java bridge: the native plugin and the system vibrator. The plugin's button,
/// loader and rating dialogs are drawn with the engine's UI above everything; pressing a button of a button dialog
/// closes it and replies "DialogCallback" with the button's index, reaching the game in the next frame. A new button
/// dialog replaces an open one, which closes without reply. Every call that reaches a known method is recorded in
/// "android_bridge", and so is every reply sent back. Main thread only.
class AndroidBridgeSdk {
public:
	static constexpr std::string_view RECORD = "android_bridge";
	static constexpr std::string_view PLUGIN_CLASS = "com.vossmere.plosk.androidnative.Plosk_AndroidNative";
	/// The engine's player class, whose static "currentActivity" is the running activity.
	static constexpr std::string_view PLAYER_CLASS = "com.brenk.engine.BrenkPlayer";
	static constexpr std::string_view CONTEXT_CLASS = "android.content.Context";

	[[nodiscard]] static AndroidBridgeSettings& Settings();

	/// Presses a button of the open button dialog as the player would (the control of a run without a window);
	/// false, with a warning, when no button dialog is open or it has no button of that index.
	static bool PressDialogButton(int index);
	/// The button texts of the open button dialog; empty when none is open.
	[[nodiscard]] static std::vector<std::string> OpenDialogButtons();
	/// Shown from "DisplayLoaderDialog" until "HideLoaderDialog".
	[[nodiscard]] static bool IsLoaderDialogShown();
	/// Shown from "DisplayRateDialog" until the player closes it.
	[[nodiscard]] static bool IsRateDialogShown();
};
} // namespace Sdks::AndroidBridge

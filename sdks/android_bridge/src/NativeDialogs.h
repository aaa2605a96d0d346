#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Sdks::AndroidBridge::Detail {
/// The plugin's dialogs, drawn with the engine's UI on a canvas above every other, kept across scene loads.
struct NativeDialogs {
	Engine::Handle<Engine::SceneObject> ButtonDialog;
	std::vector<std::string> Buttons;
	Engine::Handle<Engine::SceneObject> LoaderDialog;
	Engine::Handle<Engine::SceneObject> RateDialog;
};

/// Replaces an open button dialog (closed without reply) by a new one.
void OpenButtonDialog(std::string_view title, std::string_view message, std::vector<std::string> buttons);
void OpenLoaderDialog(std::string_view title, std::string_view message);
void CloseLoaderDialog();
void OpenRateDialog();
/// Closes the button dialog and sends the plugin's reply for button index; false (logged) when no button dialog is
/// open or it has no such button.
bool AnswerButtonDialog(int index);
} // namespace Sdks::AndroidBridge::Detail

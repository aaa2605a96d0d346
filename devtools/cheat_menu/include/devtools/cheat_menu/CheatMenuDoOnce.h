#pragma once

#include "devtools/cheat_menu/CheatMenuButton.h"

#include <string_view>

namespace Tarvo::Cheats {
/// A one-shot row: the first click invokes its cheat, then the button reads "Done" and stays disabled until the
/// scene is loaded anew.
class CheatMenuDoOnce : public CheatMenuButton {
public:
	static constexpr std::string_view BUTTON_CLICKED_NAME = "Done";

	void OnClickedButton() override;
};
} // namespace Tarvo::Cheats

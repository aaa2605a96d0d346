#pragma once

#include "devtools/cheat_menu/CheatMenuBase.h"

namespace Engine {
class Button;
}

namespace Tarvo::Cheats {
/// A row whose button invokes its cheat, without arguments, on every click.
class CheatMenuButton : public CheatMenuBase {
public:
	/// Also takes the first button among the row's children and wires its click.
	void Initialize(CheatMenuCanvas& cheatMenu, int index, std::string_view name) override;
	virtual void OnClickedButton();

protected:
	Engine::Handle<Engine::Button> m_Button;
};
} // namespace Tarvo::Cheats

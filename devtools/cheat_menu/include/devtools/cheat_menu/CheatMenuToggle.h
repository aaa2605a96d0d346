#pragma once

#include "devtools/cheat_menu/CheatMenuBase.h"

namespace Engine {
class Image;
class Toggle;
} // namespace Engine

namespace Engine::Reflection {
class ToggleCheatAttribute;
}

namespace Tarvo::Cheats {
/// A row whose toggle starts at the declared default, without invoking, and invokes with the new state on every
/// change.
class CheatMenuToggle : public CheatMenuBase {
public:
	void SpecialInitialization(const Engine::Reflection::ToggleCheatAttribute& declaration);

private:
	friend class CheatMenuTemplates;

	void ShowState();

	Engine::Handle<Engine::Toggle> m_Toggle;
	/// Drawn while the toggle is on.
	Engine::Handle<Engine::Image> m_Checkmark;
};
} // namespace Tarvo::Cheats

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflection/CheatArgument.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Text;
}

namespace Tarvo::Cheats {
class CheatMenuCanvas;
class CheatMenuTemplates;

/// One row of the cheat menu: its label and the place of its cheat in the menu.
class CheatMenuBase : public Engine::Behaviour {
public:
	/// Keeps the menu and the row's index and shows name on the label.
	virtual void Initialize(CheatMenuCanvas& cheatMenu, int index, std::string_view name);

	/// The text the row shows.
	[[nodiscard]] const std::string& CheatName() const { return m_Name; }

protected:
	/// Has the menu invoke the row's cheat with the arguments; nothing once the menu is gone.
	void TriggerCheat(const std::vector<Engine::Reflection::CheatArgument>& arguments) const;

private:
	friend class CheatMenuTemplates;

	Engine::Handle<Engine::Text> m_CheatName;
	Engine::Handle<CheatMenuCanvas> m_CheatMenu;
	int m_Index = -1;
	std::string m_Name;
};
} // namespace Tarvo::Cheats

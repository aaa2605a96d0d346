#pragma once

#include "devtools/cheat_menu/CheatHider.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class Graphic;
}

namespace Tarvo::Cheats {
/// Hides its object's UI graphic by making it clear white (1, 1, 1, 0) and shows it in the colour taken at its first
/// frame.
class CheatHider_Graphics : public CheatHider {
protected:
	void Take() override;
	void Apply(bool enable) override;

private:
	Engine::Color m_Color;
	Engine::Handle<Engine::Graphic> m_Graphic;
};
} // namespace Tarvo::Cheats

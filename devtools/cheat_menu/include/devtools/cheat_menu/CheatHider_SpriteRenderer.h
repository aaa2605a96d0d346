#pragma once

#include "devtools/cheat_menu/CheatHider.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tarvo::Cheats {
/// Hides its object's sprite by making it clear white (1, 1, 1, 0) and shows it in the colour taken at its first
/// frame.
class CheatHider_SpriteRenderer : public CheatHider {
protected:
	void Take() override;
	void Apply(bool enable) override;

private:
	Engine::Handle<Engine::SpriteRenderer> m_SpriteRenderer;
	Engine::Color m_Color;
};
} // namespace Tarvo::Cheats

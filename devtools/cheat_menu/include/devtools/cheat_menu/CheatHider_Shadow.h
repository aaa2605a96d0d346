#pragma once

#include "devtools/cheat_menu/CheatHider.h"
#include "engine/core/Handle.h"

namespace Engine {
class Shadow;
}

namespace Tarvo::Cheats {
/// Shows or hides by enabling or disabling the UI shadow effect taken from its object at its first frame.
class CheatHider_Shadow : public CheatHider {
protected:
	void Take() override;
	void Apply(bool enable) override;

private:
	Engine::Handle<Engine::Shadow> m_Shadow;
};
} // namespace Tarvo::Cheats

#pragma once

#include "devtools/cheat_menu/ICheatHider.h"
#include "engine/core/Behaviour.h"

namespace Tarvo::Cheats {
/// Base of the hiders a marker adds: at its first frame it takes what it needs from its object and applies the
/// cheat's current state. A toggle that arrives before that first frame does nothing, so a colour hider never puts
/// back a colour it has not taken.
class CheatHider : public Engine::Behaviour, public ICheatHider {
public:
	void Toggle(bool enable) final;

protected:
	void Start() override;
	/// Takes the component (and colour) the hider works on; nothing by default.
	virtual void Take() {}
	/// Shows (true) or hides the visual.
	virtual void Apply(bool enable) = 0;

private:
	bool m_HasStarted = false;
};
} // namespace Tarvo::Cheats

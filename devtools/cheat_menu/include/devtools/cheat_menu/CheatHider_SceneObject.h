#pragma once

#include "devtools/cheat_menu/CheatHider.h"

namespace Tarvo::Cheats {
/// Shows by activating its scene object, hides by deactivating it; the marker still reaches it while hidden.
class CheatHider_SceneObject : public CheatHider {
protected:
	void Apply(bool enable) override;
};
} // namespace Tarvo::Cheats

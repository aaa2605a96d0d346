#pragma once

#include "devtools/cheat_menu/CheatHider.h"

namespace Tarvo::Cheats {
/// Shows or hides by enabling or disabling its object's mesh renderer, looked up at each call.
class CheatHider_MeshRenderer : public CheatHider {
protected:
	void Apply(bool enable) override;
};
} // namespace Tarvo::Cheats

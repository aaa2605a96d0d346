#pragma once

#include "devtools/cheat_menu/CheatHider.h"

namespace Tarvo::Cheats {
/// Shows or hides by enabling or disabling its object's canvas, looked up at each call.
class CheatHider_Canvas : public CheatHider {
protected:
	void Apply(bool enable) override;
};
} // namespace Tarvo::Cheats

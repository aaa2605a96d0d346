#pragma once

#include "devtools/cheat_menu/CheatHider.h"
#include "engine/core/Handle.h"

namespace Engine {
class LineRenderer;
}

namespace Tarvo::Cheats {
/// Shows or hides by enabling or disabling the line renderer taken from its object at its first frame.
class CheatHider_LineRenderer : public CheatHider {
protected:
	void Take() override;
	void Apply(bool enable) override;

private:
	Engine::Handle<Engine::LineRenderer> m_LineRenderer;
};
} // namespace Tarvo::Cheats

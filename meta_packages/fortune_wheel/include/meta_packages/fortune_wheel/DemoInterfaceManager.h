#pragma once

#include "meta_packages/fortune_wheel/CanvasFortuneWheel.h"
#include "meta_packages/template_core/BaseInterfaceManager.h"

#include "engine/core/Handle.h"

namespace Tarvo::FortuneWheel {
/// The wheel sample's interface manager: the wheel's canvas is the screen of every state.
class DemoInterfaceManager : public Templates::Core::BaseInterfaceManager {
public:
	void Load(Templates::Core::State state) override;

	Engine::Handle<CanvasFortuneWheel> m_CanvasFortuneWheel;
};
} // namespace Tarvo::FortuneWheel

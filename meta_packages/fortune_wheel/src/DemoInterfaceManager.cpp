/*
 * Shows the wheel's canvas whatever the state, or nothing when the handle is empty.
 */
#include "meta_packages/fortune_wheel/DemoInterfaceManager.h"

namespace Tarvo::FortuneWheel {
void DemoInterfaceManager::Load(Templates::Core::State /*state*/) {
	if (CanvasFortuneWheel* const canvas = m_CanvasFortuneWheel.Get()) {
		canvas->Show();
	}
}
} // namespace Tarvo::FortuneWheel

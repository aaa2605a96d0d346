#pragma once

#include "toolkit/controls/BaseGameController.h"

#include "engine/math/Vector2.h"

namespace Tarvo::Controls {
/// The mouse source: the left button is input 0 (pressed, moved every frame it stays down, released), the right
/// button input 1 (pressed, held at its press point, released); then the gyroscope's attitude. The hub does not
/// create one; an owner adds it where a mouse should drive the receivers.
class PCGameController : public BaseGameController {
public:
	PCGameController() = default;
	void ManualUpdate() override;

private:
	Engine::Vector2 m_LastPos;
	Engine::Vector2 m_RightButtonPressedPos;
};
} // namespace Tarvo::Controls

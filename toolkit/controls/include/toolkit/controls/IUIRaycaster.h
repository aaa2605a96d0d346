#pragma once

#include "engine/math/Vector2.h"

namespace Tarvo::Controls {
/// Answers whether a UI element lies under a screen point; the UI's event system hands one to the ControlManager.
class IUIRaycaster {
public:
	virtual ~IUIRaycaster() = default;
	[[nodiscard]] virtual bool IsPointerOverUIObject(Engine::Vector2 point) const = 0;
};
} // namespace Tarvo::Controls

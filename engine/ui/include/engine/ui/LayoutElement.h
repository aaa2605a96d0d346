#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
/// Sizes a layout takes from an element instead of its rectangle; negative values mean "use the rectangle".
class LayoutElement : public Behaviour {
public:
	bool ignoreLayout = false;
	float preferredWidth = -1.0f;
	float preferredHeight = -1.0f;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Engine

#pragma once

#include "engine/ui/Graphic.h"

namespace Tarvo::Widgets {
/// A UI graphic that takes pointer hits over its rectangle and draws nothing: an invisible touch area.
class NonDrawingGraphic : public Engine::Graphic {
public:
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Tarvo::Widgets

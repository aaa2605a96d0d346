#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {
/// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
	VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Engine

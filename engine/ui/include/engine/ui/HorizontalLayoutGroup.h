#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {
/// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
	HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Engine

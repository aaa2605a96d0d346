#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {
/// Children in a row (horizontal) or a column, spacing apart.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
	float spacing = 0.0f;

	void SetLayout() override;
	[[nodiscard]] Vector2 PreferredSize() const override;

protected:
	explicit HorizontalOrVerticalLayoutGroup(const bool vertical) : m_Vertical(vertical) {}

private:
	bool m_Vertical;
};
} // namespace Engine

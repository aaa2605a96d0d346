#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace Engine {
void Dropdown::SetValue(const int value) {
	const int last = std::max(0, static_cast<int>(options.size()) - 1);
	const int clamped = std::clamp(value, 0, last);
	if (clamped == m_Value) {
		return;
	}
	m_Value = clamped;
	onValueChanged.Invoke(m_Value);
}
} // namespace Engine

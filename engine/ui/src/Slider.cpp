#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Engine {
float Slider::Constrain(const float value) const {
	const float clamped = std::clamp(value, m_MinValue, m_MaxValue);
	return m_WholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetRange(const float minValue, const float maxValue) {
	if (std::isnan(minValue) || std::isnan(maxValue)) {
		return;
	}
	m_MinValue = std::min(minValue, maxValue);
	m_MaxValue = std::max(minValue, maxValue);
	SetValue(m_Value);
}

void Slider::SetWholeNumbers(const bool wholeNumbers) {
	m_WholeNumbers = wholeNumbers;
	SetValue(m_Value);
}

void Slider::SetValue(const float value) {
	if (std::isnan(value)) {
		return;
	}
	const float constrained = Constrain(value);
	if (constrained == m_Value) {
		return;
	}
	m_Value = constrained;
	onValueChanged.Invoke(m_Value);
}

float Slider::normalizedValue() const {
	const float span = m_MaxValue - m_MinValue;
	return span > 0.0f ? (m_Value - m_MinValue) / span : 0.0f;
}
} // namespace Engine

#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
/// A value between a minimum and a maximum, optionally whole numbers only.
class Slider : public Selectable {
public:
	/// Invoked with the new value after every change of value.
	UIEvent<float> onValueChanged;

	[[nodiscard]] float minValue() const { return m_MinValue; }
	[[nodiscard]] float maxValue() const { return m_MaxValue; }
	/// Sets both ends (a reversed pair is taken as given, lowest first) and clamps the value into them.
	void SetRange(float minValue, float maxValue);
	[[nodiscard]] bool wholeNumbers() const { return m_WholeNumbers; }
	/// Rounds the value at once when switched on.
	void SetWholeNumbers(bool wholeNumbers);
	[[nodiscard]] float value() const { return m_Value; }
	/// Clamps into the range (and rounds for whole numbers); invokes onValueChanged at once when the value changes.
	/// A value that is not a number is ignored.
	void SetValue(float value);
	/// The value as a fraction of the range, 0 at the minimum; 0 for an empty range.
	[[nodiscard]] float normalizedValue() const;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	[[nodiscard]] float Constrain(float value) const;

	float m_MinValue = 0.0f;
	float m_MaxValue = 1.0f;
	bool m_WholeNumbers = false;
	float m_Value = 0.0f;
};
} // namespace Engine

#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class RectTransform;

/// A value between a minimum and a maximum, optionally whole numbers only. The pointer sets it: a press on the
/// track jumps the handle there, a press on the handle keeps where the handle was taken, and a drag follows the
/// pointer from its first pixel. The fill is stretched and the handle placed to show the value.
class Slider : public Selectable,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
	/// Which end of the track shows the minimum.
	enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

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
	/// Sets the value from a fraction of the range, clamped to [0, 1].
	void SetNormalizedValue(float fraction);
	[[nodiscard]] Direction direction() const { return m_Direction; }
	void SetDirection(Direction direction);
	/// The rectangle stretched from the minimum end to the value; its parent's rectangle is the fill's area.
	[[nodiscard]] RectTransform* fillRect() const;
	void SetFillRect(RectTransform* fill);
	/// The rectangle moved to the value; its parent's rectangle is the track the pointer is read against.
	[[nodiscard]] RectTransform* handleRect() const;
	void SetHandleRect(RectTransform* handle);

	void OnPointerDown(PointerEventData& eventData) override;
	void OnInitializePotentialDrag(PointerEventData& eventData) override;
	void OnDrag(PointerEventData& eventData) override;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override { UpdateVisuals(); }

private:
	[[nodiscard]] float Constrain(float value) const;
	[[nodiscard]] bool Reversed() const;
	[[nodiscard]] int Axis() const;
	/// The rectangle the pointer is measured against: the handle's parent, else the fill's, else the slider's own.
	[[nodiscard]] RectTransform& Track() const;
	void UpdateDrag(const PointerEventData& eventData);
	void UpdateVisuals();

	float m_MinValue = 0.0f;
	float m_MaxValue = 1.0f;
	bool m_WholeNumbers = false;
	float m_Value = 0.0f;
	Direction m_Direction = Direction::LeftToRight;
	Handle<RectTransform> m_FillRect;
	Handle<RectTransform> m_HandleRect;
	// Where the handle was taken, from its centre along the axis (canvas units), so it does not jump under the pointer.
	float m_HandleOffset = 0.0f;
};
} // namespace Engine

/*
 * Turns pointer positions into a value between two limits and mirrors that value in the anchors of
 * a fill and a handle. A press or drag goes through UpdateDrag, which measures the pointer along
 * the track and hands a fraction to SetNormalizedValue, and from there to SetValue. SetValue
 * stores the constrained number, moves the visuals and then tells the listeners, so a listener
 * sees the slider already updated. Direction decides both the axis and whether fractions are
 * mirrored.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {
// The pointer's spot in rect's local space, or nothing when rect lies under no screen-space canvas.
std::optional<Vector2> LocalPoint(const RectTransform& rect, const Vector2& screenPoint) {
	const Canvas* root = rect.GetComponentInParent<Canvas>(true);
	// Climbs past nested canvases, because the screen conversion below is asked of the root
	// canvas; a canvas that is not a root is taken to have a parent.
	while (root != nullptr && !root->isRootCanvas()) {
		root = root->transform().parent()->GetComponentInParent<Canvas>(true);
	}
	if (root == nullptr || root->renderMode() == RenderMode::WorldSpace) {
		return std::nullopt;
	}
	return Vector2(rect.InverseTransformPoint(root->ScreenToCanvasPlane(screenPoint)));
}

float Along(const Vector2& point, const int axis) {
	return axis == 0 ? point.x : point.y;
}
} // namespace

float Slider::Constrain(const float value) const {
	const float clamped = std::clamp(value, m_MinValue, m_MaxValue);
	return m_WholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetRange(const float minValue, const float maxValue) {
	// NaN is refused before min and max, whose comparisons would give an order-dependent result;
	// swapped limits are accepted, so (5, 2) becomes 2..5.
	if (std::isnan(minValue) || std::isnan(maxValue)) {
		return;
	}
	m_MinValue = std::min(minValue, maxValue);
	m_MaxValue = std::max(minValue, maxValue);
	SetValue(m_Value);
	// SetValue returns early when the number is unchanged, yet a new range still moves the
	// fraction: 4 is 0.4 of 0..10 but 0.2 of 0..20.
	UpdateVisuals();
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
	UpdateVisuals();
	onValueChanged.Invoke(m_Value);
}

float Slider::normalizedValue() const {
	const float span = m_MaxValue - m_MinValue;
	// An empty range reads as 0 instead of dividing by zero.
	return span > 0.0f ? (m_Value - m_MinValue) / span : 0.0f;
}

void Slider::SetNormalizedValue(const float fraction) {
	if (std::isnan(fraction)) {
		return;
	}
	SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetDirection(const Direction direction) {
	m_Direction = direction;
	UpdateVisuals();
}

RectTransform* Slider::fillRect() const {
	return m_FillRect.Get();
}

RectTransform* Slider::handleRect() const {
	return m_HandleRect.Get();
}

void Slider::SetFillRect(RectTransform* fill) {
	m_FillRect = fill;
	UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
	m_HandleRect = handle;
	UpdateVisuals();
}

bool Slider::Reversed() const {
	return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
}

int Slider::Axis() const {
	return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
}

// Anchors are fractions of the parent's rect, so the parent of the handle, or else of the fill, is
// the area to measure against; without either, the slider's own rect serves.
RectTransform& Slider::Track() const {
	for (RectTransform* part : {m_HandleRect.Get(), m_FillRect.Get()}) {
		if (part != nullptr) {
			if (auto* parent = dynamic_cast<RectTransform*>(part->parent())) {
				return *parent;
			}
		}
	}
	return RectTransform::Of(*this);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
	if (!IsInteractable()) {
		return;
	}
	// Cleared on each accepted press, so a grab of the handle does not shift a later press on the
	// track.
	m_HandleOffset = 0.0f;
	if (RectTransform* handle = m_HandleRect.Get()) {
		const std::optional<Vector2> onHandle = LocalPoint(*handle, eventData.position);
		if (onHandle && handle->rect().Contains(*onHandle)) {
			// Remembers how far from the handle's centre it was grabbed and leaves the value
			// alone, so the handle does not jump under the pointer.
			m_HandleOffset = Along(*onHandle - handle->rect().center(), Axis());
			return;
		}
	}
	UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
	eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
	if (IsInteractable()) {
		UpdateDrag(eventData);
	}
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
	const RectTransform& track = Track();
	const std::optional<Vector2> local = LocalPoint(track, eventData.position);
	const Rect area = track.rect();
	const float length = Axis() == 0 ? area.width : area.height;
	if (!local || length <= 0.0f) {
		return;
	}
	const float start = Axis() == 0 ? area.xMin() : area.yMin();
	// With a track from -100, 200 long, a pointer at 60 and an offset of 10 give (60 - 10 + 100) /
	// 200 = 0.75, which a reversed slider stores as 0.25.
	const float fraction = std::clamp((Along(*local, Axis()) - m_HandleOffset - start) / length, 0.0f, 1.0f);
	SetNormalizedValue(Reversed() ? 1.0f - fraction : fraction);
}

void Slider::UpdateVisuals() {
	const float fraction = Reversed() ? 1.0f - normalizedValue() : normalizedValue();
	const int axis = Axis();
	// The fill stretches from the starting edge: at 0.25, left to right spans anchors 0..0.25 and
	// right to left spans 0.75..1.
	if (RectTransform* fill = m_FillRect.Get()) {
		Vector2 anchorMin{0.0f, 0.0f};
		Vector2 anchorMax{1.0f, 1.0f};
		(Reversed() ? anchorMin : anchorMax)[axis] = fraction;
		fill->SetAnchorMin(anchorMin);
		fill->SetAnchorMax(anchorMax);
	}
	if (RectTransform* handle = m_HandleRect.Get()) {
		Vector2 anchorMin{0.0f, 0.0f};
		Vector2 anchorMax{1.0f, 1.0f};
		// Equal anchors on the axis pin the handle to one point, while the other axis stays
		// stretched across the track.
		anchorMin[axis] = fraction;
		anchorMax[axis] = fraction;
		handle->SetAnchorMin(anchorMin);
		handle->SetAnchorMax(anchorMax);
	}
}
} // namespace Engine

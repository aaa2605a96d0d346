/*
 * Changes one coordinate of an engine transform by reading the whole vector, replacing that
 * coordinate in the copy and writing the vector back. The shared setters go through Read and
 * Write, which resolve the held transform and then hand over to the Get and Set of the derived
 * class, so a new property needs only that pair. The anchored position holds a RectTransform and
 * two coordinates, so it repeats the pattern on its own.
 */
#include "foundations/quick_access/QuickTransform.h"

#include "foundations/engine_extensions/ValueExtensions.h"

#include "engine/ui/RectTransform.h"

namespace Tarvo::QuickAccess {
using EngineExtensions::VectorExtensions;

// The target is looked up again on each call and may be gone by then; a missing one reads as a
// default vector.
Engine::Vector3 QuickTransformVector::Read() const {
	const Engine::Transform* transform = m_Transform.Get();
	return transform != nullptr ? Get(*transform) : Engine::Vector3();
}

// With no target the value is dropped silently, so a setter on a lost transform has no effect.
void QuickTransformVector::Write(const Engine::Vector3& value) const {
	if (Engine::Transform* transform = m_Transform.Get()) {
		Set(*transform, value);
	}
}

void QuickTransformVector::SetX(const float value) {
	Write(VectorExtensions::SetX(Read(), value));
}

void QuickTransformVector::SetY(const float value) {
	Write(VectorExtensions::SetY(Read(), value));
}

void QuickTransformVector::SetZ(const float value) {
	Write(VectorExtensions::SetZ(Read(), value));
}

Engine::Vector3 QuickTransformPosition::Get(const Engine::Transform& transform) const {
	return transform.position();
}

void QuickTransformPosition::Set(Engine::Transform& transform, const Engine::Vector3& value) const {
	transform.SetPosition(value);
}

Engine::Vector3 QuickTransformLocalPosition::Get(const Engine::Transform& transform) const {
	return transform.localPosition();
}

void QuickTransformLocalPosition::Set(Engine::Transform& transform, const Engine::Vector3& value) const {
	transform.SetLocalPosition(value);
}

Engine::Vector3 QuickTransformLocalScale::Get(const Engine::Transform& transform) const {
	return transform.localScale();
}

void QuickTransformLocalScale::Set(Engine::Transform& transform, const Engine::Vector3& value) const {
	transform.SetLocalScale(value);
}

Engine::Vector3 QuickTransformRotation::Get(const Engine::Transform& transform) const {
	return transform.eulerAngles();
}

// The engine keeps a rotation, not the three angles, so a later Get may return another triple for
// the same orientation: pitch 190 with yaw and roll 0 reads back as (350, 180, 180). A following
// single-axis set starts from that triple.
void QuickTransformRotation::Set(Engine::Transform& transform, const Engine::Vector3& value) const {
	transform.SetRotation(Engine::Quaternion::Euler(value));
}

Engine::Vector3 QuickTransformLocalRotation::Get(const Engine::Transform& transform) const {
	return transform.localEulerAngles();
}

void QuickTransformLocalRotation::Set(Engine::Transform& transform, const Engine::Vector3& value) const {
	transform.SetLocalRotation(Engine::Quaternion::Euler(value));
}

QuickTransformAnchoredPosition::QuickTransformAnchoredPosition(Engine::RectTransform& transform)
    : m_Transform(transform) {}

Engine::Vector2 QuickTransformAnchoredPosition::Read() const {
	const Engine::RectTransform* transform = m_Transform.Get();
	return transform != nullptr ? transform->anchoredPosition() : Engine::Vector2();
}

void QuickTransformAnchoredPosition::Write(const Engine::Vector2& value) const {
	if (Engine::RectTransform* transform = m_Transform.Get()) {
		transform->SetAnchoredPosition(value);
	}
}

void QuickTransformAnchoredPosition::SetX(const float value) {
	Write(VectorExtensions::SetX(Read(), value));
}

void QuickTransformAnchoredPosition::SetY(const float value) {
	Write(VectorExtensions::SetY(Read(), value));
}
} // namespace Tarvo::QuickAccess

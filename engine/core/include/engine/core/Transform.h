#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace Engine {
enum class Space { World = 0, Self = 1 };

/// Placement of a scene object: local position, rotation and scale relative to its parent, and its children in order.
/// Every scene object has exactly one, its first component.
class Transform : public Component {
public:
	Transform() = default;
	/// A copy carries the local placement only: no parent, no children, no object.
	Transform(const Transform& other);

	[[nodiscard]] Transform* parent() const { return m_Parent; }
	/// Moves under parent (null: a root of the object's scene), appended as its last child. With worldPositionStays
	/// the world position, rotation and scale are kept, otherwise the local ones. Refused with an error for a
	/// parent inside this transform's own subtree.
	void SetParent(Transform* parent, bool worldPositionStays = true);
	[[nodiscard]] Transform& root();
	[[nodiscard]] int childCount() const { return static_cast<int>(m_Children.size()); }
	/// The child at index, or nullptr outside [0, childCount).
	[[nodiscard]] Transform* GetChild(int index) const;
	/// A descendant by name, or by a path of names separated by "/"; direct children only at each step.
	[[nodiscard]] Transform* Find(std::string_view name) const;
	[[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
	/// The index among the parent's children; roots report 0.
	[[nodiscard]] int GetSiblingIndex() const;
	/// Moves to index among the parent's children (clamped); roots keep their place.
	void SetSiblingIndex(int index);
	void SetAsFirstSibling() { SetSiblingIndex(0); }
	void SetAsLastSibling();

	[[nodiscard]] const Vector3& localPosition() const { return m_LocalPosition; }
	void SetLocalPosition(const Vector3& position);
	[[nodiscard]] const Quaternion& localRotation() const { return m_LocalRotation; }
	void SetLocalRotation(const Quaternion& rotation);
	[[nodiscard]] const Vector3& localScale() const { return m_LocalScale; }
	void SetLocalScale(const Vector3& scale);
	[[nodiscard]] Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
	void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Quaternion::Euler(angles)); }

	[[nodiscard]] Vector3 position() const;
	void SetPosition(const Vector3& position);
	[[nodiscard]] Quaternion rotation() const;
	void SetRotation(const Quaternion& rotation);
	void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
	[[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
	void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
	/// The world scale as the product of the local scales (exact without skew from rotated, unevenly scaled parents).
	[[nodiscard]] Vector3 lossyScale() const;

	[[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward; }
	[[nodiscard]] Vector3 right() const { return rotation() * Vector3::right; }
	[[nodiscard]] Vector3 up() const { return rotation() * Vector3::up; }
	[[nodiscard]] Matrix4x4 localToWorldMatrix() const;
	[[nodiscard]] Matrix4x4 worldToLocalMatrix() const;

	/// A local point to world space (position, rotation and scale).
	[[nodiscard]] Vector3 TransformPoint(const Vector3& point) const;
	[[nodiscard]] Vector3 InverseTransformPoint(const Vector3& point) const;
	/// A local direction to world space (rotation only).
	[[nodiscard]] Vector3 TransformDirection(const Vector3& direction) const;
	[[nodiscard]] Vector3 InverseTransformDirection(const Vector3& direction) const;
	/// A local vector to world space (rotation and scale).
	[[nodiscard]] Vector3 TransformVector(const Vector3& vector) const;
	[[nodiscard]] Vector3 InverseTransformVector(const Vector3& vector) const;

	/// Turns forward towards the world point with up as close to worldUp as it can; nothing when already there.
	void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
	void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) { LookAt(target.position(), worldUp); }
	/// Rotates by Euler angles (degrees) about the local axes or the world axes.
	void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
	void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
	/// Turns by angle degrees about the world axis through the world point: the position moves on the circle about
	/// it and the rotation turns with it.
	void RotateAround(const Vector3& point, const Vector3& axis, float angle);
	/// Moves along the local axes (rotation only) or the world axes.
	void Translate(const Vector3& translation, Space relativeTo = Space::Self);

	[[nodiscard]] std::unique_ptr<Component> Clone() const override;

protected:
	/// Called after the parent changed; derived transforms (UI rectangles) refresh from it.
	virtual void OnParentChanged() {}

private:
	friend class SceneObject;
	friend class Detail::World;

	void DetachFromParent();
	/// Drops the cached matrices of this transform and its subtree.
	void MarkWorldDirty();

	Vector3 m_LocalPosition;
	Quaternion m_LocalRotation;
	Vector3 m_LocalScale = Vector3::one;
	Transform* m_Parent = nullptr;
	std::vector<Transform*> m_Children;
	// A clean transform has clean ancestors, so marking may stop at a transform that is already dirty.
	mutable Matrix4x4 m_LocalToWorld;
	mutable Matrix4x4 m_WorldToLocal;
	mutable bool m_WorldDirty = true;
	mutable bool m_InverseDirty = true;
};
} // namespace Engine

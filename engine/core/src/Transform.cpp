/*
 * Maintains the parent and child links of scene objects and converts between local and world
 * space. The local position, rotation and scale are the stored truth; the two matrices are caches,
 * rebuilt on the next read after MarkWorldDirty. World setters convert through the parent and then
 * go through the local setters, which do the marking. SetParent also brings the scene handle and
 * active state in line with the new parent.
 */
#include "engine/core/Transform.h"

#include "World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {
namespace {
// A parent axis scaled to zero cannot be undone, so the local value becomes 0 instead of infinity
// or NaN.
float SafeDivide(const float value, const float by) {
	return by == 0.0f ? 0.0f : value / by;
}
} // namespace

void Transform::SetParent(Transform* parent, const bool worldPositionStays) {
	if (parent == m_Parent) {
		return;
	}
	// IsChildOf counts the transform itself, so this also rejects parenting to itself. A cycle
	// would make root() and the recursive walks run forever.
	if (parent != nullptr && parent->IsChildOf(*this)) {
		Log::Write(LogType::Error, "[Transform] An object cannot be parented under itself or its own descendants");
		return;
	}
	// Read before detaching, because all three are worked out through the old parent.
	const Vector3 worldPosition = position();
	const Quaternion worldRotation = rotation();
	const Vector3 worldScale = lossyScale();
	DetachFromParent();
	m_Parent = parent;
	if (parent != nullptr) {
		parent->m_Children.push_back(this);
	}
	// The setters now convert through the new parent. Scale is divided per axis: a world scale of
	// 6 under a parent scale of 2 gives a local scale of 3.
	if (worldPositionStays) {
		SetPosition(worldPosition);
		SetRotation(worldRotation);
		const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one;
		SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
		               SafeDivide(worldScale.z, parentScale.z)});
	}
	// An object that becomes a root stays in the scene it was in.
	if (parent != nullptr) {
		Detail::World::SetSceneRecursive(sceneObject(), parent->sceneObject().scene().handle);
	}
	// With worldPositionStays false, a former root has passed through no setter and no real
	// detach, so this alone invalidates its old matrix.
	MarkWorldDirty();
	Detail::BumpHierarchyVersion();
	// May run activation callbacks, so it waits until links, scene and caches are settled.
	Detail::World::Get().UpdateActiveState(sceneObject());
	OnParentChanged();
}

// Cuts the links only: the local values stay, so the world pose may jump. Callers handle the
// hierarchy version and active state themselves.
void Transform::DetachFromParent() {
	if (m_Parent != nullptr) {
		std::erase(m_Parent->m_Children, this);
		m_Parent = nullptr;
		MarkWorldDirty();
	}
}

void Transform::MarkWorldDirty() {
	// Stopping early relies on a rule: below a dirty transform everything is dirty too.
	// localToWorldMatrix keeps it by rebuilding the ancestors before it clears its own flag.
	if (m_WorldDirty) {
		return;
	}
	m_WorldDirty = true;
	m_InverseDirty = true;
	for (Transform* child : m_Children) {
		child->MarkWorldDirty();
	}
}

Transform& Transform::root() {
	Transform* node = this;
	while (node->m_Parent != nullptr) {
		node = node->m_Parent;
	}
	return *node;
}

Transform* Transform::GetChild(const int index) const {
	if (index < 0 || index >= childCount()) {
		return nullptr;
	}
	return m_Children[static_cast<std::size_t>(index)];
}

// Walks a path one level per slash and looks at direct children only. For "a/b" it takes the first
// child named a and searches b in that one; a second child named a is not tried.
Transform* Transform::Find(const std::string_view name) const {
	const std::size_t slash = name.find('/');
	const std::string_view first = name.substr(0, slash);
	for (Transform* child : m_Children) {
		if (child->name() == first) {
			return slash == std::string_view::npos ? child : child->Find(name.substr(slash + 1));
		}
	}
	return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
	for (const Transform* node = this; node != nullptr; node = node->m_Parent) {
		if (node == &ancestor) {
			return true;
		}
	}
	return false;
}

int Transform::GetSiblingIndex() const {
	if (m_Parent == nullptr) {
		return 0;
	}
	const auto& siblings = m_Parent->m_Children;
	return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions after this transform is taken out. Moving A to 2 in [A, B, C] leaves
// [B, C] and inserts at the end, giving [B, C, A]; an index of 9 is clamped to the same place.
void Transform::SetSiblingIndex(const int index) {
	if (m_Parent == nullptr) {
		return;
	}
	auto& siblings = m_Parent->m_Children;
	std::erase(siblings, this);
	const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
	siblings.insert(siblings.begin() + clamped, this);
	Detail::BumpHierarchyVersion();
}

void Transform::SetAsLastSibling() {
	if (m_Parent != nullptr) {
		SetSiblingIndex(m_Parent->childCount() - 1);
	}
}

void Transform::SetLocalPosition(const Vector3& position) {
	m_LocalPosition = position;
	MarkWorldDirty();
}
void Transform::SetLocalRotation(const Quaternion& rotation) {
	// Products of rotations drift away from unit length; normalising on each write stops the error
	// from building up.
	m_LocalRotation = Quaternion::Normalize(rotation);
	MarkWorldDirty();
}
void Transform::SetLocalScale(const Vector3& scale) {
	m_LocalScale = scale;
	MarkWorldDirty();
}

// Needs only the parent's matrix: a transform's own rotation and scale do not move its origin.
Vector3 Transform::position() const {
	return m_Parent != nullptr ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(const Vector3& position) {
	SetLocalPosition(m_Parent != nullptr ? m_Parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
	return m_Parent != nullptr ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
	// World rotation is parent times local, so the parent's inverse goes on the left to recover
	// the local part.
	SetLocalRotation(m_Parent != nullptr ? Quaternion::Inverse(m_Parent->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
	SetPosition(position);
	SetRotation(rotation);
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate under a rotated
// child of an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
	return m_Parent != nullptr ? Vector3::Scale(m_Parent->lossyScale(), m_LocalScale) : m_LocalScale;
}

Matrix4x4 Transform::localToWorldMatrix() const {
	if (m_WorldDirty) {
		const Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
		m_LocalToWorld = m_Parent != nullptr ? m_Parent->localToWorldMatrix() * local : local;
		m_WorldDirty = false;
		m_InverseDirty = true;
	}
	return m_LocalToWorld;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
	// The inverse has its own flag, so its cost is paid only when someone asks for it, not on each
	// matrix rebuild.
	if (m_WorldDirty || m_InverseDirty) {
		m_WorldToLocal = localToWorldMatrix().inverse();
		m_InverseDirty = false;
	}
	return m_WorldToLocal;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
	return localToWorldMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
	return worldToLocalMatrix().MultiplyPoint3x4(point);
}
// Uses rotation alone, so scale does not change the length; TransformVector goes through the full
// matrix instead.
Vector3 Transform::TransformDirection(const Vector3& direction) const {
	return rotation() * direction;
}
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
	return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
	return localToWorldMatrix().MultiplyVector(vector);
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
	return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
	const Vector3 direction = worldPosition - position();
	// Squared length: targets closer than 1e-6 units give no usable direction, and the rotation
	// stays as it is.
	if (direction.sqrMagnitude() < 1e-12f) {
		return;
	}
	SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(const Vector3& eulers, const Space relativeTo) {
	const Quaternion turn = Quaternion::Euler(eulers);
	// Multiplying on the right turns about the object's own axes, on the left about the world
	// axes.
	if (relativeTo == Space::Self) {
		SetLocalRotation(m_LocalRotation * turn);
	} else {
		SetRotation(turn * rotation());
	}
}

void Transform::Rotate(const Vector3& axis, const float angle, const Space relativeTo) {
	const Quaternion turn = Quaternion::AngleAxis(angle, axis);
	if (relativeTo == Space::Self) {
		SetLocalRotation(m_LocalRotation * turn);
	} else {
		SetRotation(turn * rotation());
	}
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, const float angle) {
	const Quaternion turn = Quaternion::AngleAxis(angle, axis);
	// Turns the offset from point and the object itself. Half a turn about y around (1,0,0) takes
	// (3,0,0) through offset (2,0,0) to (-2,0,0), ending at (-1,0,0).
	SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::Translate(const Vector3& translation, const Space relativeTo) {
	SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

// Parent, children and cached matrices are deliberately left out: a copied link would name a
// parent that does not list the copy.
Transform::Transform(const Transform& other)
    : Component(other), m_LocalPosition(other.m_LocalPosition), m_LocalRotation(other.m_LocalRotation),
      m_LocalScale(other.m_LocalScale) {}

std::unique_ptr<Component> Transform::Clone() const {
	return CloneAs(*this);
}
} // namespace Engine

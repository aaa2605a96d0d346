/*
 * Edits transforms: their children, layers, paths, scales and single components, and the layout of
 * rect transforms. The component setters read the whole vector, change one entry and write it back
 * through two shared helpers. Methods that remove children from a transform take care that its
 * child list may shrink meanwhile. Most rect setters return the transform they were given, so
 * calls can be chained.
 */
#include "foundations/engine_extensions/TransformExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace Tarvo::EngineExtensions {
namespace {
// Reads and writes in the same space, so the other two components keep their values in that space.
// An index of 0, 1 or 2 selects x, y or z.
void SetPositionComponent(Engine::Transform& transform, const int index, const float value, const Engine::Space space) {
	if (space == Engine::Space::World) {
		Engine::Vector3 position = transform.position();
		position[index] = value;
		transform.SetPosition(position);
	} else if (space == Engine::Space::Self) {
		Engine::Vector3 position = transform.localPosition();
		position[index] = value;
		transform.SetLocalPosition(position);
	} else {
		// Reached when the caller casts some other number to Space; nothing has been changed by
		// then.
		throw std::out_of_range("space");
	}
}

void SetScaleComponent(Engine::Transform& t, const int index, const float scale) {
	Engine::Vector3 local = t.localScale();
	local[index] = scale;
	t.SetLocalScale(local);
}
} // namespace

void TransformExtensions::ClearChildren(Engine::Transform& t, const bool isImmediate) {
	// Goes from the last child down, because immediate destruction shortens the list and the lower
	// indices stay valid.
	for (int i = t.childCount() - 1; i >= 0; --i) {
		Engine::SceneObject* child = &t.GetChild(i)->sceneObject();
		isImmediate ? Engine::Object::DestroyImmediate(child) : Engine::Object::Destroy(child);
	}
}

std::vector<Engine::Transform*> TransformExtensions::DeparentChildren(Engine::Transform& t) {
	// Collected before any child is moved, since SetParent takes children out of the list being
	// counted.
	std::vector<Engine::Transform*> children;
	for (int i = 0; i < t.childCount(); ++i) {
		children.push_back(t.GetChild(i));
	}
	// Children move up to t's own parent, last one first, while the returned list keeps their
	// original order and can be passed to Reparent later.
	for (auto it = children.rbegin(); it != children.rend(); ++it) {
		(*it)->SetParent(t.parent());
	}
	return children;
}

void TransformExtensions::Reparent(Engine::Transform& t, const std::span<Engine::Transform* const> children) {
	for (Engine::Transform* child : children) {
		// Null entries are skipped, so a list may have gaps.
		if (child != nullptr) {
			child->SetParent(&t, true);
		}
	}
}

std::string TransformExtensions::GetPath(const Engine::Transform& current) {
	const std::string own = "/" + current.sceneObject().name();
	// The parent's path is built first, so names run from the root down: C under B under A gives
	// "/A/B/C".
	return current.parent() == nullptr ? own : GetPath(*current.parent()) + own;
}

// Covers the whole subtree: the object itself first, then its children by recursion.
void TransformExtensions::SetLayer(Engine::Transform& t, const int layer) {
	t.sceneObject().SetLayer(layer);
	for (int i = 0; i < t.childCount(); ++i) {
		SetLayer(*t.GetChild(i), layer);
	}
}

void TransformExtensions::SetGlobalScale(Engine::Transform& transform, const Engine::Vector3& globalScale) {
	// With a local scale of one, lossyScale shows just what the parents contribute, so the next
	// steps can divide by it. Under parents scaled by 2, a wanted 6 gives a local 3. The parents'
	// scale must not be 0 on any axis.
	transform.SetLocalScale(Engine::Vector3::one);
	const Engine::Vector3 world = transform.lossyScale();
	transform.SetLocalScale({globalScale.x / world.x, globalScale.y / world.y, globalScale.z / world.z});
}

// offsetMin holds the left and bottom edges together, so the y that belongs to SetBottom is passed
// through unchanged.
Engine::RectTransform& TransformExtensions::SetLeft(Engine::RectTransform& rt, const float left) {
	rt.SetOffsetMin({left, rt.offsetMin().y});
	return rt;
}

Engine::RectTransform& TransformExtensions::SetRight(Engine::RectTransform& rt, const float right) {
	// The upper offsets point outwards, so an inset has to be negated: a right of 10 is stored as
	// -10. SetTop does the same for y.
	rt.SetOffsetMax({-right, rt.offsetMax().y});
	return rt;
}

Engine::RectTransform& TransformExtensions::SetTop(Engine::RectTransform& rt, const float top) {
	rt.SetOffsetMax({rt.offsetMax().x, -top});
	return rt;
}

Engine::RectTransform& TransformExtensions::SetBottom(Engine::RectTransform& rt, const float bottom) {
	rt.SetOffsetMin({rt.offsetMin().x, bottom});
	return rt;
}

// Changes the pivot and then shifts the position to make up for it, so the rectangle itself stays
// where it was.
Engine::RectTransform& TransformExtensions::SetPivot(Engine::RectTransform& rt, const Engine::Vector2& pivot) {
	const Engine::Vector2 size = rt.rect().size();
	// Old pivot minus new, in units of the rectangle. At a width of 100 and scale 1 without
	// rotation, going from 0 to 0.5 gives -50, and subtracting that moves the position by +50.
	// This needs the old pivot, so it comes before SetPivot.
	const Engine::Vector2 d{(rt.pivot().x - pivot.x) * size.x, (rt.pivot().y - pivot.y) * size.y};
	const Engine::Vector3 scale = rt.localScale();
	const Engine::Vector3 offset = rt.rotation() * Engine::Vector3{scale.x * d.x, scale.y * d.y, 0.0f};
	rt.SetPivot(pivot);
	rt.SetLocalPosition(rt.localPosition() - offset);
	return rt;
}

void TransformExtensions::CopyFrom(Engine::RectTransform& rt, const Engine::RectTransform& source) {
	// Pivot and anchors go first, because the position is that of the pivot and sizeDelta is
	// measured against the anchors. Rotation, scale and parent are not copied.
	rt.SetPivot(source.pivot());
	rt.SetAnchorMin(source.anchorMin());
	rt.SetAnchorMax(source.anchorMax());
	rt.SetPosition(source.position());
	rt.SetSizeDelta(source.sizeDelta());
}

void TransformExtensions::SetScaleX(Engine::Transform& t, const float scale) {
	SetScaleComponent(t, 0, scale);
}
void TransformExtensions::SetScaleY(Engine::Transform& t, const float scale) {
	SetScaleComponent(t, 1, scale);
}
void TransformExtensions::SetScaleZ(Engine::Transform& t, const float scale) {
	SetScaleComponent(t, 2, scale);
}
void TransformExtensions::SetPositionX(Engine::Transform& transform, const float value, const Engine::Space space) {
	SetPositionComponent(transform, 0, value, space);
}
void TransformExtensions::SetPositionY(Engine::Transform& transform, const float value, const Engine::Space space) {
	SetPositionComponent(transform, 1, value, space);
}
void TransformExtensions::SetPositionZ(Engine::Transform& transform, const float value, const Engine::Space space) {
	SetPositionComponent(transform, 2, value, space);
}
} // namespace Tarvo::EngineExtensions

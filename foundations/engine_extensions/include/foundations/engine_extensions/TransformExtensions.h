#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Tarvo::EngineExtensions {
/// Helpers on scene-object placements and UI rectangles.
class TransformExtensions {
public:
	/// Destroys every child's object, last child first: at once, or at the end of the frame.
	static void ClearChildren(Engine::Transform& t, bool isImmediate);
	/// Moves every child, last first, under t's parent (or to the root); returns them in their former order.
	static std::vector<Engine::Transform*> DeparentChildren(Engine::Transform& t);
	/// Makes t the parent of each child in order, keeping world placements.
	static void Reparent(Engine::Transform& t, std::span<Engine::Transform* const> children);
	/// "/Root/Child/..." down to current.
	[[nodiscard]] static std::string GetPath(const Engine::Transform& current);
	/// Sets the layer of t's object and of every descendant, depth first.
	static void SetLayer(Engine::Transform& t, int layer);
	/// Sets the local scale so that the world scale becomes globalScale.
	static void SetGlobalScale(Engine::Transform& transform, const Engine::Vector3& globalScale);
	static Engine::RectTransform& SetLeft(Engine::RectTransform& rt, float left);
	static Engine::RectTransform& SetRight(Engine::RectTransform& rt, float right);
	static Engine::RectTransform& SetTop(Engine::RectTransform& rt, float top);
	static Engine::RectTransform& SetBottom(Engine::RectTransform& rt, float bottom);
	/// Moves the pivot without moving the rectangle.
	static Engine::RectTransform& SetPivot(Engine::RectTransform& rt, const Engine::Vector2& pivot);
	/// Copies pivot, anchors, world position and size delta, in that order.
	static void CopyFrom(Engine::RectTransform& rt, const Engine::RectTransform& source);
	static void SetScaleX(Engine::Transform& t, float scale);
	static void SetScaleY(Engine::Transform& t, float scale);
	static void SetScaleZ(Engine::Transform& t, float scale);
	/// Replaces one component of the world (World) or local (Self) position; any other space throws
	/// std::out_of_range naming "space".
	static void SetPositionX(Engine::Transform& transform, float value, Engine::Space space);
	static void SetPositionY(Engine::Transform& transform, float value, Engine::Space space);
	static void SetPositionZ(Engine::Transform& transform, float value, Engine::Space space);
};
} // namespace Tarvo::EngineExtensions

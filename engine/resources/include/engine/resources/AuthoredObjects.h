#pragma once

#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
/// Object trees authored as JSON, so content (levels, rigs, props) is data rather than code. A node reads:
/// {"name": "Gate", "template": "Obstacle_Gate", "active": true, "position": [x, y, z], "rotation": [x, y, z]
/// (Euler degrees), "scale": [x, y, z], "components": [{"type": "Obstacle", ...fields}], "children": [...]}; every
/// key is optional. "template" places a registered template first; the rest then applies to its root.
class AuthoredObjects {
public:
	/// Reads one component entry into the object: adds the component, or reads into the one already there.
	using Reader = std::function<void(SceneObject&, const Json&)>;

	/// The object's T, added when it has none: what a reader reads into.
	template <typename T> static T& Ensure(SceneObject& object) {
		T* const component = object.GetComponent<T>();
		return component != nullptr ? *component : object.AddComponent<T>();
	}
	/// Registers T under typeName; T reads its authored fields with `static void FromJson(const Json&, T&)`.
	template <typename T> static void RegisterComponent(std::string typeName) {
		RegisterReader(std::move(typeName),
		               [](SceneObject& object, const Json& json) { T::FromJson(json, Ensure<T>(object)); });
	}
	/// Registers reader under typeName, replacing an earlier one.
	static void RegisterReader(std::string typeName, Reader reader);
	[[nodiscard]] static bool IsRegistered(std::string_view typeName);
	/// Reads json into object through the reader registered under typeName, as a component entry of that type
	/// would be read; false, reading nothing, when no reader is registered under it.
	static bool Apply(std::string_view typeName, SceneObject& object, const Json& json);

	/// Builds the node's tree under parent (the scene's root when null). An unknown component type or template is
	/// skipped with a warning naming it; the rest of the tree is still built. Null only for a node that is no object.
	static SceneObject* Build(const Json& node, Transform* parent = nullptr);
	/// Runs action once the outermost Build under way has built its whole tree, before that tree's root takes its
	/// authored activity (at once when no Build is under way): readers resolve references to other objects of the
	/// tree with it.
	static void AfterTree(std::function<void()> action);
	/// Registers a template that builds the tree of the JSON resource each time it is placed; a missing or malformed
	/// resource places an empty object of that name, with the resource's warning.
	static void RegisterTemplate(std::string templateName, std::string resourceName);

	/// An authored [x, y, z]; none for a missing value or anything else.
	[[nodiscard]] static std::optional<Vector3> ReadVector3(const Json* value);
	/// An authored [x, y]; none for a missing value or anything else.
	[[nodiscard]] static std::optional<Vector2> ReadVector2(const Json* value);
	/// An authored [r, g, b, a]; none for a missing value or anything else.
	[[nodiscard]] static std::optional<Color> ReadColor(const Json* value);
};
} // namespace Engine

/*
 * Turns JSON nodes into live object trees through two registries keyed by string: component
 * readers kept here and templates kept by Templates. Build recurses: it places or creates a root,
 * applies name and transform, runs the component readers, builds the children and applies the
 * authored activity last. A shared depth counter tells the outermost Build from nested ones,
 * including those a template starts, so actions queued by readers wait until the whole tree
 * exists. Readers and templates must be registered before a node using them is built. The shared
 * state has no lock, so builds belong on one thread.
 */
#include "engine/resources/AuthoredObjects.h"

#include "engine/resources/Resources.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {
namespace {
// The Build calls under way, outermost included, and what waits for the outermost to finish its tree.
int s_BuildDepth = 0;
std::vector<std::function<void()>>& AfterTreeActions() {
	static std::vector<std::function<void()>> actions;
	return actions;
}

// Runs what waited for the tree, also those it adds in turn; an exception leaves the rest to the next tree.
void RunAfterTreeActions() {
	// An action may call AfterTree itself while the depth is still 1, which appends to the shared
	// list. Swapping the list out first keeps that append from invalidating the inner loop; the
	// outer loop then picks it up.
	while (!AfterTreeActions().empty()) {
		std::vector<std::function<void()>> actions = std::exchange(AfterTreeActions(), {});
		for (const std::function<void()>& action : actions) {
			action();
		}
	}
}

// Counts a Build for as long as its scope lives, so the depth comes back down even when an
// exception leaves it.
struct BuildDepth {
	BuildDepth() { ++s_BuildDepth; }
	~BuildDepth() { --s_BuildDepth; }
	BuildDepth(const BuildDepth&) = delete;
	BuildDepth& operator=(const BuildDepth&) = delete;
};

// Created on first use, so registering from another static initialiser works whatever the
// initialisation order. The transparent comparison lets a string_view be looked up without making
// a string.
std::map<std::string, AuthoredObjects::Reader, std::less<>>& Readers() {
	static std::map<std::string, AuthoredObjects::Reader, std::less<>> readers;
	return readers;
}

// A template that cannot be placed falls back to an empty object, so the node's fields and
// children still have a root. With an unknown template "Gate" and no name the object is called
// "Gate"; with neither key, "Object".
SceneObject& PlaceRoot(const Json& node, Transform* parent) {
	const std::string templateName = node.GetString("template");
	if (!templateName.empty()) {
		if (SceneObject* const placed = Object::Instantiate(templateName, parent)) {
			return *placed;
		}
	}
	SceneObject& created = SceneObject::Create(node.GetString("name", templateName.empty() ? "Object" : templateName));
	if (parent != nullptr) {
		created.transform().SetParent(parent, false);
	}
	return created;
}

void ReadComponents(const Json& node, SceneObject& object) {
	const Json* const components = node.Find("components");
	if (components == nullptr || !components->IsArray()) {
		return;
	}
	// Entries run in authored order. Two entries of one type read into the same component when
	// their reader uses Ensure, the second on top of the first.
	for (const Json& entry : components->Elements()) {
		const std::string type = entry.GetString("type");
		const auto reader = Readers().find(type);
		if (reader == Readers().end()) {
			Log::Write(LogType::Warning,
			           "[AuthoredObjects] Unknown component type \"" + type + "\" on " + object.name() + ", skipped");
			continue;
		}
		reader->second(object, entry);
	}
}
} // namespace

// The size must match exactly: [1, 2] gives none, and Build then leaves that part of the transform
// as it was.
std::optional<Vector3> AuthoredObjects::ReadVector3(const Json* const value) {
	if (value == nullptr || !value->IsArray() || value->Size() != 3) {
		return std::nullopt;
	}
	return Vector3{(*value)[0].AsFloat(), (*value)[1].AsFloat(), (*value)[2].AsFloat()};
}

std::optional<Vector2> AuthoredObjects::ReadVector2(const Json* const value) {
	if (value == nullptr || !value->IsArray() || value->Size() != 2) {
		return std::nullopt;
	}
	return Vector2{(*value)[0].AsFloat(), (*value)[1].AsFloat()};
}

std::optional<Color> AuthoredObjects::ReadColor(const Json* const value) {
	if (value == nullptr || !value->IsArray() || value->Size() != 4) {
		return std::nullopt;
	}
	return Color{(*value)[0].AsFloat(), (*value)[1].AsFloat(), (*value)[2].AsFloat(), (*value)[3].AsFloat()};
}

void AuthoredObjects::RegisterReader(std::string typeName, Reader reader) {
	Readers()[std::move(typeName)] = std::move(reader);
}

bool AuthoredObjects::IsRegistered(const std::string_view typeName) {
	return Readers().contains(typeName);
}

bool AuthoredObjects::Apply(const std::string_view typeName, SceneObject& object, const Json& json) {
	const auto reader = Readers().find(typeName);
	if (reader == Readers().end()) {
		return false;
	}
	reader->second(object, json);
	return true;
}

SceneObject* AuthoredObjects::Build(const Json& node, Transform* parent) {
	if (!node.IsObject()) {
		Log::Write(LogType::Warning, "[AuthoredObjects] A node that is no object was skipped");
		return nullptr;
	}
	// Counted before PlaceRoot because a template's own Build runs inside it and must count as
	// nested; otherwise its waiting actions would run before this node's components and children
	// exist.
	const BuildDepth depth;
	SceneObject& object = PlaceRoot(node, parent);
	if (const Json* const name = node.Find("name")) {
		object.SetName(name->AsString());
	}
	Transform& transform = object.transform();
	if (const std::optional<Vector3> position = ReadVector3(node.Find("position"))) {
		transform.SetLocalPosition(*position);
	}
	if (const std::optional<Vector3> rotation = ReadVector3(node.Find("rotation"))) {
		transform.SetLocalEulerAngles(*rotation);
	}
	if (const std::optional<Vector3> scale = ReadVector3(node.Find("scale"))) {
		transform.SetLocalScale(*scale);
	}
	// An object authored inactive is built inactive, so nothing in it wakes before its tree is complete.
	const Json* const active = node.Find("active");
	if (active != nullptr && !active->AsBool(true)) {
		object.SetActive(false);
	}
	ReadComponents(node, object);
	if (const Json* const children = node.Find("children"); children != nullptr && children->IsArray()) {
		// A component may have swapped the transform for another kind (a UI rectangle): children go under the new one.
		for (const Json& child : children->Elements()) {
			static_cast<void>(Build(child, &object.transform()));
		}
	}
	// Depth 1 marks the outermost node. Nodes below it have already taken their own activity by
	// now.
	if (s_BuildDepth == 1) {
		RunAfterTreeActions();
	}
	// Without the key, a template's own activity stands. A template built inactive and placed with
	// "active": true is switched on only here.
	if (active != nullptr) {
		object.SetActive(active->AsBool(true));
	}
	return &object;
}

void AuthoredObjects::AfterTree(std::function<void()> action) {
	if (s_BuildDepth == 0) {
		action();
		return;
	}
	AfterTreeActions().push_back(std::move(action));
}

void AuthoredObjects::RegisterTemplate(std::string templateName, std::string resourceName) {
	// The closure outlives this call, so it holds copies of both names.
	Templates::Register(templateName, [templateName, resourceName]() -> SceneObject& {
		const std::optional<Json> json = Resources::LoadJson(resourceName);
		if (json.has_value()) {
			if (SceneObject* const built = Build(*json)) {
				return *built;
			}
		}
		return SceneObject::Create(templateName);
	});
}
} // namespace Engine

#pragma once

#include "engine/core/Transform.h"
#include "engine/json/Json.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace BrenkTests::ContentTree {
/// One authored node of a content file: where it is (file and path of names from the file's root, "" for the root)
/// and, once the file's tree is built, the object it became.
struct Node {
	const std::string& File;
	const std::string& Path;
	const Engine::Json& Json;
	Engine::Transform* Built;
};

/// The node's path, the root as "<root>".
[[nodiscard]] inline std::string Entry(const Node& node) {
	return node.Path.empty() ? std::string("<root>") : node.Path;
}

/// "<file>: <path>", the start of every failure message.
[[nodiscard]] inline std::string Where(const Node& node) {
	return node.File + ": " + Entry(node);
}

/// Visits every node of the file's tree depth first, each with the object of built's tree at its path (null when
/// the tree was not built or has no object there).
inline void Walk(const std::string& file, const Engine::Json& root, Engine::Transform* built,
                 const std::function<void(const Node&)>& visit, const std::string& path = "") {
	visit(Node{file, path, root, built});
	const Engine::Json* const children = root.Find("children");
	if (children == nullptr || !children->IsArray()) {
		return;
	}
	for (const Engine::Json& child : children->Elements()) {
		const std::string name = child.GetString("name", child.GetString("template", "Object"));
		const std::string childPath = path.empty() ? name : path + "/" + name;
		Engine::Transform* const childBuilt = built != nullptr ? built->Find(name) : nullptr;
		Walk(file, child, childBuilt, visit, childPath);
	}
}

/// The node's component entries; none when it has no list.
[[nodiscard]] inline const std::vector<Engine::Json>& Components(const Engine::Json& node) {
	static const std::vector<Engine::Json> none;
	const Engine::Json* const components = node.Find("components");
	return components != nullptr && components->IsArray() ? components->Elements() : none;
}

/// Every text an entry's field holds: the text itself, the texts of a list, or the texts of the named member of a
/// list of records ("m_Places" records name their seat and passenger).
inline void Texts(const Engine::Json& value, const std::function<void(const std::string&)>& visit) {
	if (value.IsString()) {
		visit(value.AsString());
	} else if (value.IsArray()) {
		for (const Engine::Json& element : value.Elements()) {
			Texts(element, visit);
		}
	} else if (value.IsObject()) {
		for (const auto& [key, member] : value.Items()) {
			static_cast<void>(key);
			Texts(member, visit);
		}
	}
}
} // namespace BrenkTests::ContentTree

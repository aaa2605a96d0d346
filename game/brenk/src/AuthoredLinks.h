#pragma once

#include "AuthoredPath.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/resources/AuthoredObjects.h"
#include "engine/ui/Button.h"
#include "foundations/core/Debug.h"

#include <string>
#include <string_view>
#include <vector>

// References of screen components to objects of their own authored tree, written as paths below the component's
// object ("" for the object itself) and resolved once the whole tree is built; a button binding is the scene's
// "this button calls that handler".
namespace Mirrowick::Brenk::AuthoredLinks {
namespace Detail {
inline void WarnUnresolved(const Engine::Component& owner, const std::string& path) {
	Debug::LogWarningCat("[AuthoredLinks] Nothing fitting at \"", path, "\" below ", owner.sceneObject().name());
}

inline const Engine::Json* PathAt(const Engine::Json& json, const std::string_view key) {
	const Engine::Json* const path = json.Find(key);
	return path != nullptr && path->IsString() ? path : nullptr;
}
} // namespace Detail

/// The field takes the T at the path authored under key, once the tree is built; an unresolved "" leaves it unset.
template <typename T>
void Link(const Engine::Json& json, const std::string_view key, Engine::Component& owner, Engine::Handle<T>& field) {
	const Engine::Json* const path = Detail::PathAt(json, key);
	if (path == nullptr) {
		return;
	}
	Engine::AuthoredObjects::AfterTree([&owner, &field, at = path->AsString()] {
		field = Brenk::Detail::ResolveAuthoredPath<T>(owner.transform(), at);
		// "" finding nothing on the object itself is a reference left unset.
		if (!field && !at.empty()) {
			Detail::WarnUnresolved(owner, at);
		}
	});
}

/// The list takes the T at each path of the list authored under key, in order; unresolved paths are left out.
template <typename T>
void LinkList(const Engine::Json& json, const std::string_view key, Engine::Component& owner,
              std::vector<Engine::Handle<T>>& field) {
	const Engine::Json* const paths = json.Find(key);
	if (paths == nullptr || !paths->IsArray()) {
		return;
	}
	std::vector<std::string> at;
	for (const Engine::Json& path : paths->Elements()) {
		at.push_back(path.AsString());
	}
	Engine::AuthoredObjects::AfterTree([&owner, &field, at = std::move(at)] {
		field.clear();
		for (const std::string& path : at) {
			if (Engine::Handle<T> resolved = Brenk::Detail::ResolveAuthoredPath<T>(owner.transform(), path)) {
				field.push_back(resolved);
			} else {
				Detail::WarnUnresolved(owner, path);
			}
		}
	});
}

/// The button at the path authored under key calls handler on the owner while the owner lives.
template <typename Owner>
void OnClick(const Engine::Json& json, const std::string_view key, Owner& owner, void (Owner::*handler)()) {
	const Engine::Json* const path = Detail::PathAt(json, key);
	if (path == nullptr) {
		return;
	}
	Engine::AuthoredObjects::AfterTree([&owner, handler, at = path->AsString()] {
		Engine::Button* const button = Brenk::Detail::ResolveAuthoredPath<Engine::Button>(owner.transform(), at).Get();
		if (button == nullptr) {
			Detail::WarnUnresolved(owner, at);
			return;
		}
		static_cast<void>(button->onClick.AddListener([target = Engine::Handle<Owner>(&owner), handler] {
			if (Owner* const alive = target.Get()) {
				(alive->*handler)();
			}
		}));
	});
}
} // namespace Mirrowick::Brenk::AuthoredLinks

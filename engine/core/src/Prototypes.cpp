#include "engine/core/Prototypes.h"

#include "World.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"

#include <map>
#include <string>

namespace Engine {
namespace {
struct PrototypeStore {
	Handle<SceneObject> Holder;
	std::map<std::string, Handle<SceneObject>, std::less<>> Roots;
};

PrototypeStore& Store() {
	static PrototypeStore store;
	return store;
}

// An inactive root outside every scene: whatever is parented under it stays asleep and out of lookups.
Transform& Holder() {
	PrototypeStore& store = Store();
	if (SceneObject* holder = store.Holder.Get()) {
		return holder->transform();
	}
	store.Roots.clear();
	SceneObject& holder = Detail::World::Get().CreateSceneObject("Prototypes");
	holder.SetActive(false);
	holder.transform().SetParent(nullptr, false);
	Detail::World::SetSceneRecursive(holder, Detail::STAGING_SCENE);
	store.Holder = Handle<SceneObject>(holder);
	return holder.transform();
}
} // namespace

const SceneObject* Prototypes::Get(const std::string_view templateName) {
	Transform& holder = Holder();
	PrototypeStore& store = Store();
	const auto found = store.Roots.find(templateName);
	if (found != store.Roots.end()) {
		if (const SceneObject* root = found->second.Get()) {
			return root;
		}
	}
	// Built by the ordinary path, then moved under the holder: the factory's objects never see an active parent.
	SceneObject* root = Object::Instantiate(templateName, &holder);
	if (root == nullptr) {
		return nullptr;
	}
	store.Roots[std::string(templateName)] = Handle<SceneObject>(root);
	return root;
}
} // namespace Engine

/*
 * Keeps a name-to-factory map and builds scene objects from it. Instantiate finds the factory,
 * runs it between BeginStaging and either EndStaging or AbandonStaging, and returns the placed
 * product, or null.
 */
#include "engine/core/Templates.h"

#include "SceneState.h"
#include "World.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"

#include <map>

namespace Engine {
namespace {
// Built on first use, so registering from another file's static initialiser works in whatever
// order those run.
std::map<std::string, Templates::Factory, std::less<>>& Registry() {
	static std::map<std::string, Templates::Factory, std::less<>> registry;
	return registry;
}
} // namespace

void Templates::Register(std::string name, Factory factory) {
	// A second registration under the same name replaces the first.
	Registry()[std::move(name)] = std::move(factory);
}

bool Templates::Contains(const std::string_view name) {
	return Registry().contains(name);
}

void Detail::ResetTemplates() {
	Registry().clear();
}

SceneObject* Object::Instantiate(const std::string_view templateName, Transform* parent) {
	const auto found = Registry().find(templateName);
	if (found == Registry().end() || !found->second) {
		Log::Write(LogType::Error, "[Templates] No template named \"" + std::string(templateName) + "\"");
		return nullptr;
	}
	// A copy of the factory: building may register templates and so touch the registry.
	const Templates::Factory factory = found->second;
	Detail::World& world = Detail::World::Get();
	world.BeginStaging();
	SceneObject* product = nullptr;
	RunGuarded("[Templates] Building \"" + std::string(templateName) + "\":", [&] { product = &factory(); });
	if (product == nullptr) {
		world.AbandonStaging();
		return nullptr;
	}
	// EndStaging runs activation callbacks, which may destroy the product; the handle then yields
	// null instead of a dangling pointer.
	const Handle<SceneObject> placed(*product);
	world.EndStaging(*product, parent);
	return placed.Get();
}
} // namespace Engine

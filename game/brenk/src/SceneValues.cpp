/*
 * Loads a JSON object and hands each of its sections to the scene component of the same name. A
 * fixed table maps a name to a search for that component's object, and AuthoredObjects then
 * applies the section through the registered reader. A bad section is reported and passed over, so
 * the rest still apply.
 */
#include "SceneValues.h"

#include "game/brenk/BonusMultiplier.h"
#include "game/brenk/ChestRoomController.h"
#include "game/brenk/CoinManager.h"
#include "game/brenk/DailyRewardCalendar.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/InterfaceManager.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/ProceduralLevelCreator.h"
#include "game/brenk/ShopUI.h"

#include "engine/core/Object.h"
#include "engine/resources/AuthoredObjects.h"
#include "engine/resources/Resources.h"
#include "foundations/core/Debug.h"

#include <optional>
#include <string>

namespace Mirrowick::Brenk::Detail {
namespace {
constexpr const char* TAG = "[SceneValues]";

// Searches inactive objects too, so screens that start hidden can still receive their values. With
// several components of the type, only the first one found is used.
template <typename T> Engine::SceneObject* HolderOf() {
	T* const component = Engine::Object::FindFirstOfType<T>(true);
	return component != nullptr ? &component->sceneObject() : nullptr;
}

// The components whose values the scene's values may hold, by the name each is registered under.
struct Holder {
	std::string_view Name;
	// A function rather than a stored object, so the scene is searched at the moment the values
	// are applied.
	Engine::SceneObject* (*Find)();
};
constexpr Holder HOLDERS[] = {
    {"GameManager", HolderOf<GameManager>},
    {"InterfaceManager", HolderOf<InterfaceManager>},
    {"LevelManager", HolderOf<LevelManager>},
    {"ProceduralLevelCreator", HolderOf<ProceduralLevelCreator>},
    {"CoinManager", HolderOf<CoinManager>},
    {"DailyRewardCalendar", HolderOf<DailyRewardCalendar>},
    {"ChestRoomController", HolderOf<ChestRoomController>},
    {"ShopUI", HolderOf<ShopUI>},
    {"BonusMultiplier", HolderOf<BonusMultiplier>},
};

// Returns null both for a name outside the table and for a listed component absent from the scene,
// which is why the caller's warning covers both cases.
Engine::SceneObject* HolderNamed(const std::string_view name) {
	for (const Holder& holder : HOLDERS) {
		if (holder.Name == name) {
			return holder.Find();
		}
	}
	return nullptr;
}
} // namespace

void ApplySceneValues(const std::string_view resource) {
	const std::optional<Engine::Json> values = Engine::Resources::LoadJson(std::string(resource));
	if (!values.has_value() || !values->IsObject()) {
		Debug::LogWarningCat(TAG, " ", resource, " does not load; the scene keeps its defaults");
		return;
	}
	for (const auto& [name, section] : values->Items()) {
		Engine::SceneObject* const holder = HolderNamed(name);
		if (holder == nullptr) {
			Debug::LogWarningCat(TAG, " ", resource, ": the section ", name, " names nothing in the scene; skipped");
		} else if (!section.IsObject()) {
			// Checked before Apply, so a reader is never given a number, string or array in place
			// of its fields.
			Debug::LogWarningCat(TAG, " ", resource, ": the section ", name, " is not an object; skipped");
		} else if (!Engine::AuthoredObjects::Apply(name, *holder, section)) {
			Debug::LogWarningCat(TAG, " ", resource, ": ", name, " has no reader; its section is skipped");
		}
	}
}
} // namespace Mirrowick::Brenk::Detail

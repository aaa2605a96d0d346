/*
 * These functions are thin forwards through which track pieces drive wagons and listen to wagon
 * triggers. Subscribing first settles the trigger handle in a fixed order: the handle as it
 * stands, the authored path, then a component on the owner's own object.
 */
#include "TrackWagons.h"

#include "AuthoredPath.h"

#include "game/brenk/WagonModel.h"
#include "game/brenk/WagonTrigger.h"

#include "engine/core/SceneObject.h"

namespace Mirrowick::Brenk::TrackWagons {
void Jumping(WagonModel& wagon) {
	wagon.Jumping();
}

void Landing(WagonModel& wagon) {
	wagon.Landing();
}

Engine::Subscription ListenToWagons(Engine::Handle<WagonTrigger>& trigger, const Engine::Component& owner,
                                    const std::string& path, std::function<void(WagonModel&)> handler) {
	if (!path.empty()) {
		Detail::ResolveWhenUnset(trigger, owner.transform(), path);
	}
	if (trigger.Get() == nullptr) {
		// The result goes into the caller's handle, so a later call finds it set and skips this
		// lookup.
		trigger = owner.sceneObject().GetComponent<WagonTrigger>();
	}
	WagonTrigger* const live = trigger.Get();
	return live != nullptr ? live->OnWagonTriggerEnter.Subscribe(std::move(handler)) : Engine::Subscription();
}

void Remap(const Engine::CloneMap& map, Engine::Handle<WagonTrigger>& trigger) {
	map.Remap(trigger);
}
} // namespace Mirrowick::Brenk::TrackWagons

#include "TrackWagons.h"

namespace Mirrowick::Brenk::TrackWagons {
// TODO(#24): WagonModel::Jumping and Landing, and the wagon trigger's lookup (ResolveWhenUnset, GetComponent),
// OnWagonTriggerEnter.Subscribe, CloneMap::Remap and AddComponent, once the train chain is in the build.
void Jumping(WagonModel& /*wagon*/) {}

void Landing(WagonModel& /*wagon*/) {}

Engine::Subscription ListenToWagons(Engine::Handle<WagonTrigger>& /*trigger*/, const Engine::Component& /*owner*/,
                                    const std::string& /*path*/, std::function<void(WagonModel&)> /*handler*/) {
	return {};
}

void Remap(const Engine::CloneMap& /*map*/, Engine::Handle<WagonTrigger>& /*trigger*/) {}

Engine::Handle<WagonTrigger> AddWagonTrigger(Engine::SceneObject& /*object*/, Engine::Collider& /*collider*/,
                                             bool /*triggerOnce*/) {
	return nullptr;
}
} // namespace Mirrowick::Brenk::TrackWagons

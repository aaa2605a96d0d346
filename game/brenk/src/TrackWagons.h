#pragma once

#include "game/brenk/WagonTriggerListener.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"
#include "engine/physics/Collider.h"

#include <functional>
#include <string>

// What the track pieces ask of the wagons and their triggers. Wagon triggers are not part of this build yet; until
// they are, no trigger reports a wagon.
namespace Mirrowick::Brenk::TrackWagons {
/// The wagon leaves the rails.
void Jumping(WagonModel& wagon);
/// The wagon lands: sound, sparks, grounded again.
void Landing(WagonModel& wagon);

/// Calls handler with every wagon the trigger accepts. An unset trigger first becomes the one at the authored path
/// below owner's object, else the one on owner's own object; an inactive subscription when there is none.
[[nodiscard]] Engine::Subscription ListenToWagons(Engine::Handle<WagonTrigger>& trigger, const Engine::Component& owner,
                                                  const std::string& path, std::function<void(WagonModel&)> handler);
/// Points trigger at its copy when the trigger was copied with the tree.
void Remap(const Engine::CloneMap& map, Engine::Handle<WagonTrigger>& trigger);
/// A trigger on object reporting the first wagons entering collider, once in all when triggerOnce; null while
/// wagon triggers are not in the build.
Engine::Handle<WagonTrigger> AddWagonTrigger(Engine::SceneObject& object, Engine::Collider& collider, bool triggerOnce);
} // namespace Mirrowick::Brenk::TrackWagons

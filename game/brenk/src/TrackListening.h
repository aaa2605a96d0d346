#pragma once

#include "game/brenk/WagonTriggerListener.h"

#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <optional>
#include <string>

namespace Mirrowick::Brenk::Track {
using WagonHandler = std::function<void(WagonModel&)>;

/// Unless token already listens: an unset trigger becomes the one at the authored path below owner's object, else
/// the one on owner's own object, and handler listens to its wagons into token.
void Listen(Engine::ComponentSubscription& token, Engine::Handle<WagonTrigger>& trigger, const Engine::Component& owner,
            const std::string& path, WagonHandler handler);
/// As Listen, on the component's first frame once its tree is complete, with a warning naming owner when there is
/// still no trigger to listen to.
void ListenOnStart(Engine::ComponentSubscription& token, Engine::Handle<WagonTrigger>& trigger,
                   const Engine::Component& owner, const std::string& path, WagonHandler handler);

/// The lead wagon's follower; null without a train, on an empty train or for a lead without follower.
[[nodiscard]] Tarvo::Bezier::PathFollower* LeadFollower();

/// Places the effect template under the level root (the scene's root without a level) at position, turned by
/// rotation or left at the template's own rotation, and plays its particle systems. An empty name does nothing.
void PlayEffect(const std::string& templateName, const Engine::Vector3& position,
                const std::optional<Engine::Quaternion>& rotation);
} // namespace Mirrowick::Brenk::Track

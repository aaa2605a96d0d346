#pragma once

#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"

#include <functional>

// What the camera reads of the train of the level being played.
namespace Mirrowick::Brenk::TrainView {
/// 0 while there is no train.
[[nodiscard]] int WagonCount();
/// Wagon index's transform; null outside the train.
[[nodiscard]] Engine::Transform* WagonTransform(int index);
/// The current forward speed of wagon index's path follower; 0 outside the train.
[[nodiscard]] float WagonForwardSpeed(int index);
/// The wagon whose speed drives the camera: the lead or the last one, as the library says; -1 for no train.
[[nodiscard]] int CameraWagonIndex();
/// Calls handler with the new count whenever a wagon is appended or taken out.
[[nodiscard]] Engine::Subscription SubscribeWagonCountChanged(std::function<void(int)> handler);
} // namespace Mirrowick::Brenk::TrainView

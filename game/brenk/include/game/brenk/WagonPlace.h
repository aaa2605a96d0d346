#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Mirrowick::Brenk {
class StickmanBehaviour;

/// One seat of a wagon: where its passenger sits and the passenger recorded on it. A recorded passenger whose object
/// is gone reads as none, so the seat is free again.
struct WagonPlace {
	Engine::Handle<Engine::Transform> m_Place;
	Engine::Handle<StickmanBehaviour> m_Stickman;
};
} // namespace Mirrowick::Brenk

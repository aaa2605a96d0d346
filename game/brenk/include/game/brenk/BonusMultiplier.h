#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace Mirrowick::Brenk {
/// The win screen's multiplier wheel. So far only the selection the screen manager reads; the wheel itself and its
/// rewarded ad come with the end-of-level run-out.
class BonusMultiplier : public Engine::Behaviour {
public:
	/// The factor the level's coins are multiplied by when the wheel's rewarded ad is completed.
	int32_t m_MultiplierSelected = 1;
};
} // namespace Mirrowick::Brenk

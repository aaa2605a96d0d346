#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <memory>

namespace Tarvo::FortuneWheel {
class BaseWheelSlotDataAsset;
class FortuneWheelSlot;

/// One slot of the wheel, in wheel order.
struct WheelSlotData {
	std::shared_ptr<const BaseWheelSlotDataAsset> baseWheelSlotDataAsset;
	Engine::Color Color = Engine::Color::white;
	/// The spawned visual, filled when the wheel is built.
	Engine::Handle<FortuneWheelSlot> Slot;
};
} // namespace Tarvo::FortuneWheel

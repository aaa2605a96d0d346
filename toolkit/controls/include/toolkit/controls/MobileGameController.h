#pragma once

#include "toolkit/controls/BaseGameController.h"

namespace Tarvo::Controls {
/// The touch source: each poll sends every touch of the device's current list, then the gyroscope's attitude.
class MobileGameController : public BaseGameController {
public:
	MobileGameController() = default;
	void ManualUpdate() override;
};
} // namespace Tarvo::Controls

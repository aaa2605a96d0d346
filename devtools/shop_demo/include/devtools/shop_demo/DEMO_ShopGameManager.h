#pragma once

#include "meta_packages/template_core/BaseGameManager.h"

namespace Tarvo::Shop::Demo {
/// The sample's state holder: on a first run (no skin unlocked) it unlocks and selects the first locked shop skin;
/// it enters the menu at its first frame. The data and skin managers must exist when it is created.
class DEMO_ShopGameManager final : public Templates::Core::BaseGameManager {
protected:
	void Awake() override;
	void Start() override { InMenu(); }
};
} // namespace Tarvo::Shop::Demo

#pragma once

#include "meta_packages/template_core/BaseInterfaceManager.h"

namespace Tarvo::Shop::Demo {
/// Shows and hides the sample's five canvases per state; other states change nothing.
class DEMO_ShopInterfaceManager final : public Templates::Core::BaseInterfaceManager {
public:
	void Load(Templates::Core::State state) override;
};
} // namespace Tarvo::Shop::Demo

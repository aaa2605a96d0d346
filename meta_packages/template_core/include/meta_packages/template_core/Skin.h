#pragma once

#include "meta_packages/template_core/BaseSkin.h"

namespace Tarvo::Templates::Core {
/// The package's own skin: equipping it does nothing, so a selection made with it is not recorded.
class Skin : public BaseSkin {
public:
	static void FromJson(const Engine::Json& json, Skin& skin) { ReadFields(json, skin); }

	void Equip() const override {}
};
} // namespace Tarvo::Templates::Core

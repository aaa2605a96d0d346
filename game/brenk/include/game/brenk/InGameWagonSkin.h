#pragma once

#include "game/brenk/WagonSkin.h"

namespace Mirrowick::Brenk {
/// The skin of a wagon of the train: always the equipped wagon skin.
class InGameWagonSkin final : public WagonSkin {
public:
	static void FromJson(const Engine::Json& json, InGameWagonSkin& skin) { WagonSkin::FromJson(json, skin); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Mirrowick::Brenk

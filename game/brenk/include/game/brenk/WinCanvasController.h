#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Mirrowick::Brenk {
/// The win screen's counter of the coins gathered in the level.
class WinCanvasController : public Engine::Behaviour {
public:
	Engine::Handle<Engine::Text> m_TotalCoinsToEarn;

	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	/// Shows the level manager's coins of the level in decimal digits (0 without a level manager).
	void OnEnable() override;
};
} // namespace Mirrowick::Brenk

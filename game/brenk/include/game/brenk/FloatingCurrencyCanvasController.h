#pragma once

#include "toolkit/widgets/FloatingTextSpawner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Mirrowick::Brenk {
/// A floating coin label over a point of the level.
class FloatingCurrencyCanvasController : public Engine::Behaviour {
public:
	Engine::Handle<Tarvo::Widgets::FloatingTextSpawner> m_FloatingTextSpawner;

	/// Floats coinAmount + "$" at worldPosition seen through the game camera (z = 0); nothing without a camera or
	/// a spawner.
	void EarnFloatingUICurrency(int32_t coinAmount, const Engine::Vector3& worldPosition);

	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Mirrowick::Brenk

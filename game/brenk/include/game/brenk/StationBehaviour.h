#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>

namespace Mirrowick::Brenk {
// TODO(#24): the train's station replaces this; it keeps only the passenger count the stacking bricks read and set.
/// A station's waiting passengers, as far as the level creator sees them.
class StationBehaviour : public Engine::Behaviour {
public:
	[[nodiscard]] int32_t GetStickmanCount() const { return m_StickmanCount; }
	void SetStickmanCount(const int32_t count) { m_StickmanCount = count; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	int32_t m_StickmanCount = 0;
};
} // namespace Mirrowick::Brenk

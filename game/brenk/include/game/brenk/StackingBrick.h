#pragma once

#include "game/brenk/BaseStackingBrick.h"

#include <cstdint>
#include <memory>

namespace Mirrowick::Brenk {
/// A fixed group of passengers on a brick: its count is authored and never set by the creator.
class StackingBrick : public BaseStackingBrick {
public:
	/// Reads the base fields and m_Count.
	static void FromJson(const Engine::Json& json, StackingBrick& brick);

	[[nodiscard]] int32_t GetCount() const override { return m_Count; }
	/// Refused: logs an error naming the brick and changes nothing (such a brick must not be marked can-add).
	void SetCount(int32_t count) override;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	int32_t m_Count = 1;
};
} // namespace Mirrowick::Brenk

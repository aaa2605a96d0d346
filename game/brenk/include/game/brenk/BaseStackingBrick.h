#pragma once

#include "engine/core/Behaviour.h"
#include "engine/json/Json.h"

#include <cstdint>

namespace Mirrowick::Brenk {
/// A component on a brick that holds a passenger count (a station or a fixed group) the level creator reads and may
/// set.
class BaseStackingBrick : public Engine::Behaviour {
public:
	/// Reads m_CanAddStickman and m_CanRemoveStickman; a missing field keeps its value.
	static void FromJson(const Engine::Json& json, BaseStackingBrick& brick);

	/// The creator may set this brick's count.
	[[nodiscard]] bool CanAddStickman() const { return m_CanAddStickman; }
	/// This brick's count is left out of the level's passenger sum.
	[[nodiscard]] bool CanRemoveStickman() const { return m_CanRemoveStickman; }

	[[nodiscard]] virtual int32_t GetCount() const = 0;
	virtual void SetCount(int32_t count) = 0;

	// Authoring.
	void SetCanAddStickman(const bool canAdd) { m_CanAddStickman = canAdd; }
	void SetCanRemoveStickman(const bool canRemove) { m_CanRemoveStickman = canRemove; }

private:
	bool m_CanAddStickman = false;
	bool m_CanRemoveStickman = false;
};
} // namespace Mirrowick::Brenk

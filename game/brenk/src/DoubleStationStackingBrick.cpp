/*
 * Extends the stacking brick with a second station whose stickman count is a percentage of the
 * brick's count. FromJson stores the station's path, and the station itself is looked up when a
 * count is first set.
 */
#include "game/brenk/DoubleStationStackingBrick.h"

#include "engine/core/CloneMap.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <cstdint>

namespace Mirrowick::Brenk {
void DoubleStationStackingBrick::FromJson(const Engine::Json& json, DoubleStationStackingBrick& brick) {
	StationStackingBrick::FromJson(json, brick);
	if (const Engine::Json* const station = json.Find("m_SecondStationBehaviour")) {
		// The old link is dropped so that the new path decides; SetOtherStationCount resolves it
		// later.
		brick.m_SecondStationBehaviour = nullptr;
		brick.m_SecondStationPath = station->AsString();
	}
	// Goes through the setter so that authored ratios are also held to 0..100.
	brick.SetSecondStationRatio(json.GetInt("m_SecondStationRatio", brick.m_SecondStationRatio));
}

void DoubleStationStackingBrick::SetSecondStationRatio(const int32_t ratio) {
	m_SecondStationRatio = std::clamp(ratio, 0, 100);
}

void DoubleStationStackingBrick::SetCount(const int32_t count) {
	SetOtherStationCount(count);
	// The base receives the full count; the second station's share is not subtracted from it.
	StationStackingBrick::SetCount(count);
}

void DoubleStationStackingBrick::SetOtherStationCount(const int32_t count) {
	if (!m_SecondStationPath.empty()) {
		m_SecondStationBehaviour = FindStation(m_SecondStationPath);
		// Cleared whether or not the station was found, so the lookup is not repeated on each
		// count change.
		m_SecondStationPath.clear();
	}
	StationBehaviour* const second = m_SecondStationBehaviour.Get();
	if (second == nullptr) {
		Debug::LogErrorCat("[DoubleStationStackingBrick] ", name(), " has no second station");
		return;
	}
	// Wide product: a large authored count must not overflow; the share still fits 32 bits.
	const int64_t share = static_cast<int64_t>(count) * m_SecondStationRatio / 100;
	// The division truncates and the result is at least 1: a count of 50 at 30 percent gives 15,
	// while 3 at 20 percent gives 0 and is raised to 1.
	second->SetStickmanCount(static_cast<int32_t>(std::max<int64_t>(1, share)));
}

void DoubleStationStackingBrick::RemapReferences(const Engine::CloneMap& map) {
	StationStackingBrick::RemapReferences(map);
	map.Remap(m_SecondStationBehaviour);
}
} // namespace Mirrowick::Brenk

/*
 * Lets a stacking brick take its passenger count from a station instead of holding one. Loading
 * stores only the authored path; GetStation turns it into a handle on first use, and both count
 * methods go through it. Without a station the count reads as 0 and writes are ignored.
 */
#include "game/brenk/StationStackingBrick.h"

#include "AuthoredPath.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
void StationStackingBrick::FromJson(const Engine::Json& json, StationStackingBrick& brick) {
	BaseStackingBrick::FromJson(json, brick);
	if (const Engine::Json* const station = json.Find("m_StationBehaviour")) {
		brick.m_StationBehaviour = nullptr;
		brick.m_StationPath = station->AsString();
	}
}

int32_t StationStackingBrick::GetCount() const {
	const StationBehaviour* const station = GetStation();
	return station != nullptr ? station->GetStickmanCount() : 0;
}

void StationStackingBrick::SetCount(const int32_t count) {
	if (StationBehaviour* const station = GetStation()) {
		station->SetStickmanCount(count);
	}
}

// A path still pending needs no remapping, since it is resolved from this brick's own transform.
void StationStackingBrick::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_StationBehaviour);
}

Engine::Handle<StationBehaviour> StationStackingBrick::FindStation(const std::string& path) const {
	const Engine::Handle<StationBehaviour> station = Detail::ResolveAuthoredPath<StationBehaviour>(transform(), path);
	if (!station) {
		Debug::LogErrorCat("[StationStackingBrick] No station at \"", path, "\" below ", name());
	}
	return station;
}

StationBehaviour* StationStackingBrick::GetStation() const {
	if (!m_StationPath.empty()) {
		m_StationBehaviour = FindStation(m_StationPath);
		// Cleared even when the search failed, so the search runs once; later calls report the
		// missing station below.
		m_StationPath.clear();
		return m_StationBehaviour.Get();
	}
	StationBehaviour* const station = m_StationBehaviour.Get();
	if (station == nullptr) {
		Debug::LogErrorCat("[StationStackingBrick] ", name(), " has no station");
	}
	return station;
}
} // namespace Mirrowick::Brenk

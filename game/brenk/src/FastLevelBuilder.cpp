/*
 * Reads the names of three level-building components from JSON and finds each component the first
 * time its accessor is called. The result is kept in a handle, so later calls skip the search.
 */
#include "game/brenk/FastLevelBuilder.h"

#include "AuthoredFields.h"

namespace Mirrowick::Brenk {
namespace {
// A search that finds nothing leaves the handle empty, so the next call tries again and callers
// must expect null.
template <typename T> T* Resolve(const Engine::Component& from, Engine::Handle<T>& handle, const std::string& name) {
	if (!handle) {
		handle = AuthoredFields::FindComponent<T>(from, name);
	}
	return handle.Get();
}
} // namespace

void FastLevelBuilder::FromJson(const Engine::Json& json, FastLevelBuilder& holder) {
	AuthoredFields::ReadString(json, "m_LevelBuilder", holder.m_LevelBuilderName);
	AuthoredFields::ReadString(json, "m_PathLinker", holder.m_PathLinkerName);
	AuthoredFields::ReadString(json, "m_BuildingPlacer", holder.m_BuildingPlacerName);
}

// Only the handles are redirected; the names stay valid for later searches.
void FastLevelBuilder::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_LevelBuilder);
	map.Remap(m_PathLinker);
	map.Remap(m_BuildingPlacer);
}

Quennel::Programming::ProceduralGeneration::LevelBuilder* FastLevelBuilder::LevelBuilder() {
	return Resolve(*this, m_LevelBuilder, m_LevelBuilderName);
}

Mirrowick::Brenk::PathLinker* FastLevelBuilder::PathLinker() {
	return Resolve(*this, m_PathLinker, m_PathLinkerName);
}

Mirrowick::Brenk::BuildingPlacer* FastLevelBuilder::BuildingPlacer() {
	return Resolve(*this, m_BuildingPlacer, m_BuildingPlacerName);
}
} // namespace Mirrowick::Brenk

/*
 * Holds the links to a level's parts for LevelManager. FromJson stores them as paths, and
 * ResolveReferences turns these into handles once the level exists, so it must run before a link
 * is used.
 */
#include "game/brenk/LevelInfo_Brenk.h"

#include "AuthoredPath.h"

#include "engine/core/CloneMap.h"

namespace Mirrowick::Brenk {
void LevelInfo_Brenk::FromJson(const Engine::Json& json, LevelInfo_Brenk& info) {
	// A missing entry keeps the path the field already had.
	info.m_LevelBuilderPath = json.GetString("LevelBuilder", info.m_LevelBuilderPath);
	info.m_StartPointPath = json.GetString("StartPoint", info.m_StartPointPath);
	info.m_EndPointPath = json.GetString("EndPoint", info.m_EndPointPath);
	info.m_PathMeshPath = json.GetString("PathMesh", info.m_PathMeshPath);
	info.m_BuildingPlacerPath = json.GetString("BuildingPlacer", info.m_BuildingPlacerPath);
}

void LevelInfo_Brenk::ResolveReferences() {
	// Paths are searched from this object, so it has to sit on the level's root.
	const Engine::Transform& root = transform();
	Detail::ResolveWhenUnset(LevelBuilder, root, m_LevelBuilderPath);
	Detail::ResolveWhenUnset(StartPoint, root, m_StartPointPath);
	Detail::ResolveWhenUnset(EndPoint, root, m_EndPointPath);
	Detail::ResolveWhenUnset(PathMesh, root, m_PathMeshPath);
	Detail::ResolveWhenUnset(BuildingPlacer, root, m_BuildingPlacerPath);
}

void LevelInfo_Brenk::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(LevelBuilder);
	map.Remap(StartPoint);
	map.Remap(EndPoint);
	map.Remap(PathMesh);
	map.Remap(BuildingPlacer);
}
} // namespace Mirrowick::Brenk

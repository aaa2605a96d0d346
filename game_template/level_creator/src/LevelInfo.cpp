/*
 * Passes the five references of a copied level through the clone map, so they can follow the
 * copied objects.
 */
#include "game_template/level_creator/LevelInfo.h"

#include "engine/core/CloneMap.h"

namespace Quennel::Programming::ProceduralGeneration {
void LevelInfo::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(LevelBuilder);
	map.Remap(StartPoint);
	map.Remap(EndPoint);
	map.Remap(PathMesh);
	map.Remap(RailLinker);
}
} // namespace Quennel::Programming::ProceduralGeneration

#include "LevelParts.h"

#include "game/brenk/LevelInfo_Brenk.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Mirrowick::Brenk::LevelParts {
namespace {
// The level being played is the one whose root is in the scene; there is at most one at a time.
LevelInfo_Brenk* CurrentLevel() {
	return Engine::Object::FindFirstOfType<LevelInfo_Brenk>();
}
} // namespace

Engine::Transform* LevelRoot() {
	LevelInfo_Brenk* const level = CurrentLevel();
	return level != nullptr ? &level->transform() : nullptr;
}

Engine::Transform* PathMesh() {
	LevelInfo_Brenk* const level = CurrentLevel();
	return level != nullptr ? level->PathMesh.Get() : nullptr;
}
} // namespace Mirrowick::Brenk::LevelParts

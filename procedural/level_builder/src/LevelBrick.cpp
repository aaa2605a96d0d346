/*
 * Holds a brick's end marker, which tells the placer where the next brick starts, and the
 * randomizers that vary its contents. FindLevelBrickRandomizers fills the list that Randomize
 * later runs through in order, so it has to be called again to pick up randomizers added since.
 */
#include "procedural/level_builder/LevelBrick.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"

namespace Tarvo::LevelBuilder {
void LevelBrick::SetEndBrickPosition(const Engine::Vector3& position) {
	if (Engine::Transform* marker = m_EndBrickTransform.Get()) {
		marker->SetPosition(position);
	}
}

void LevelBrick::SetEndBrickRotation(const Engine::Quaternion& rotation) {
	if (Engine::Transform* marker = m_EndBrickTransform.Get()) {
		marker->SetRotation(rotation);
	}
}

void LevelBrick::FindLevelBrickRandomizers() {
	m_LevelBrickRandomizers.clear();
	for (LevelBrickRandomizer* randomizer : GetComponentsInChildren<LevelBrickRandomizer>()) {
		m_LevelBrickRandomizers.emplace_back(randomizer);
	}
}

// The randomizers share one generator, so their order in the list decides which draws each gets; a
// missing one takes none.
void LevelBrick::Randomize(SeededRandom::LehmerRandom* generator) {
	// A copy: a randomizer may hide objects, but never changes which randomizers the brick runs.
	const std::vector<Engine::Handle<LevelBrickRandomizer>> randomizers = m_LevelBrickRandomizers;
	for (const Engine::Handle<LevelBrickRandomizer>& handle : randomizers) {
		if (LevelBrickRandomizer* randomizer = handle.Get()) {
			randomizer->Randomize(generator);
		}
	}
}

void LevelBrick::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_EndBrickTransform);
	for (Engine::Handle<LevelBrickRandomizer>& randomizer : m_LevelBrickRandomizers) {
		map.Remap(randomizer);
	}
}
} // namespace Tarvo::LevelBuilder

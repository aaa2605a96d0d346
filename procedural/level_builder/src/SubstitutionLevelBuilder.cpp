/*
 * Builds a level in the order the draws require: override and set the seed, pick a template, copy
 * the shell, replace the bricks, then place them. The picked template supplies only the sequence
 * of brick types and the level's name; the object that is created comes from the level template.
 * Any added, removed or reordered draw changes the levels that existing seeds give.
 */
#include "procedural/level_builder/SubstitutionLevelBuilder.h"

#include "foundations/core/Debug.h"

#include "engine/core/SceneObject.h"

#include <string>

namespace Tarvo::LevelBuilder {
namespace {
constexpr int DISCARDED_DRAWS = 10;
}

void SubstitutionLevelBuilder::SetSubstitutionLevels(const std::vector<const Engine::SceneObject*>& levels) {
	m_SubstitutionLevels.clear();
	for (const Engine::SceneObject* level : levels) {
		// Only ever read and copied, never changed.
		m_SubstitutionLevels.emplace_back(const_cast<Engine::SceneObject*>(level));
	}
}

Engine::SceneObject* SubstitutionLevelBuilder::CreateLevel(const std::uint32_t seed, Engine::Transform* parent,
                                                           const bool addRandomInLevelBricks) {
	// The override is applied once here, so the generator and the level's name both use the
	// replaced seed.
	const std::uint32_t s = GetSeed(seed);
	SetSeed(s);
	// The results of the last build are cleared before anything can fail, so a failed build leaves
	// no old bricks in them. The previous level itself is not destroyed here; a caller that wants
	// it gone calls DestroyLevel first.
	m_SubstitutionLevelSelected = nullptr;
	m_LevelBrickTypeIndexes.clear();
	m_InstantiatedLevelBrick.clear();
	if (!ComputeLevelBrickTypes()) {
		return nullptr;
	}
	Engine::SceneObject* level = SpawnTemplateLevel(parent, s);
	if (level == nullptr) {
		return nullptr;
	}
	ReplaceLevelBricks(addRandomInLevelBricks);
	// Placement comes after randomizing, so the end markers are read in their final state, and
	// before the build event, so listeners find the bricks in place.
	if (LevelBrickPlacer* placer = m_LevelBrickPlacer.Get()) {
		placer->PlaceBricks(m_InstantiatedLevelBrick);
	}
	RaiseOnBuildLevel();
	// Read back through the handle because a listener may have destroyed the level.
	return m_InstantiatedLevel.Get();
}

void SubstitutionLevelBuilder::SetSeed(const std::uint32_t seed) {
	m_LehmerRandom = SeededRandom::LehmerRandom(seed);
	for (int i = 0; i < DISCARDED_DRAWS; ++i) {
		static_cast<void>(m_LehmerRandom.Value());
	}
}

bool SubstitutionLevelBuilder::ComputeLevelBrickTypes() {
	if (m_SubstitutionLevels.empty()) {
		Debug::LogErrorCat("[LevelBuilder] ", name(), " has no template levels: no level is built");
		return false;
	}
	// The upper bound is exclusive: four templates give 0 to 3. A missing template is not drawn
	// again; the build fails instead.
	const int picked = m_LehmerRandom.Range(0, static_cast<int>(m_SubstitutionLevels.size()));
	const Engine::SceneObject* selected = m_SubstitutionLevels[static_cast<std::size_t>(picked)].Get();
	const LevelBrickPlacer* placer =
	    selected != nullptr ? selected->GetComponentInChildren<LevelBrickPlacer>(true) : nullptr;
	if (placer == nullptr) {
		Debug::LogErrorCat("[LevelBuilder] ", name(), ": the template level ",
		                   selected != nullptr ? selected->name() : std::string("(missing)"),
		                   " has no LevelBrickPlacer: no level is built");
		return false;
	}
	m_SubstitutionLevelSelected = Engine::Handle<Engine::SceneObject>(const_cast<Engine::SceneObject*>(selected));
	for (const Engine::Handle<LevelBrick>& handle : placer->LevelBricks()) {
		if (const LevelBrick* brick = handle.Get()) {
			// Repeated types are kept, since each entry stands for one brick along the level: a
			// layout of 2, 2, 5 asks for three bricks.
			m_LevelBrickTypeIndexes.push_back(brick->LevelBrickTypeIndex());
		} else {
			Debug::LogWarningCat("[LevelBuilder] A missing level brick is skipped in the template level ",
			                     selected->name());
		}
	}
	return true;
}

std::string SubstitutionLevelBuilder::SelectedName() const {
	const Engine::SceneObject* selected = m_SubstitutionLevelSelected.Get();
	return selected != nullptr ? selected->name() : std::string();
}

Engine::SceneObject* SubstitutionLevelBuilder::SpawnTemplateLevel(Engine::Transform* parent, const std::uint32_t seed) {
	const Engine::SceneObject* shell = m_LevelTemplate.Get();
	if (shell == nullptr) {
		Debug::LogErrorCat("[LevelBuilder] ", name(), " has no level template to build the template level ",
		                   SelectedName(), " in: no level is built");
		return nullptr;
	}
	Engine::SceneObject& level = Engine::Object::Instantiate(*shell, parent);
	LevelBrickPlacer* placer = level.GetComponentInChildren<LevelBrickPlacer>(true);
	// Checked before the handles are set, so a failed copy does not replace the handles to the
	// previous level and placer.
	if (placer == nullptr) {
		Engine::Object::DestroyImmediate(&level);
		Debug::LogErrorCat("[LevelBuilder] ", name(), ": the level template ", shell->name(),
		                   " has no LevelBrickPlacer for the template level ", SelectedName(), ": no level is built");
		return nullptr;
	}
	// A template called Hills built with seed 42 gives "Hills_Seed:42".
	level.SetName(SelectedName() + "_Seed:" + std::to_string(seed));
	m_InstantiatedLevel = Engine::Handle<Engine::SceneObject>(level);
	m_LevelBrickPlacer = Engine::Handle<LevelBrickPlacer>(placer);
	return &level;
}

void SubstitutionLevelBuilder::ReplaceLevelBricks(const bool addRandomInLevelBricks) {
	const std::vector<int> types = m_LevelBrickTypeIndexes;
	for (const int type : types) {
		if (!BricksDataContainsLevelBrickTypeIndex(type)) {
			continue;
		}
		const LevelBrick* variant = GetLevelBrick(type);
		// If the variant picked is missing, its draw is already spent, and the level comes out one
		// brick shorter.
		if (variant == nullptr) {
			Debug::LogWarningCat("[LevelBuilder] A missing level brick is skipped in the level ", SelectedName());
			continue;
		}
		LevelBrick* copy = InstantiateLevelBrick(*variant);
		if (copy == nullptr) {
			continue;
		}
		m_InstantiatedLevelBrick.emplace_back(copy);
		if (addRandomInLevelBricks) {
			// The list is refilled from the copy's own children, so randomizers the template did
			// not list are run too. Their draws fall between two variant draws, so one seed can
			// give different variants with and without randomizing.
			copy->FindLevelBrickRandomizers();
			AddRandomInLevelBrick(*copy);
		}
	}
}

bool SubstitutionLevelBuilder::BricksDataContainsLevelBrickTypeIndex(const int brickTypeIndex) const {
	return m_BricksData.LevelBrickTypeLevelBricks().ContainsKey(brickTypeIndex);
}

LevelBrick* SubstitutionLevelBuilder::GetLevelBrick(const int brickTypeIndex) {
	const BricksData::BrickList bricks = m_BricksData.LevelBricksOfType(brickTypeIndex);
	if (bricks.empty()) {
		return nullptr;
	}
	const int picked = m_LehmerRandom.Range(0, static_cast<int>(bricks.size()));
	return bricks[static_cast<std::size_t>(picked)].Get();
}
} // namespace Tarvo::LevelBuilder

/*
 * Holds what level builders share: the brick catalogue, the level template, the seed overrides,
 * and the handles to the current level and its placer. A derived builder creates the level and
 * sets those handles; the brick helpers here then work on that placer and do nothing without one.
 * Randomizing uses the builder's own generator, so it continues the sequence the derived builder
 * has started.
 */
#include "procedural/level_builder/LevelBuilder.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace Tarvo::LevelBuilder {
namespace {
using Engine::Reflection::MarkedEnumeration;
using Engine::Reflection::MarkedEnumerations;

constexpr std::string_view RUNNER_SCENE_MARK = "DEMO_RunnerTemplate";
constexpr std::string_view RUNNER_MODULE = "Tarvo.Templates.Runner";
constexpr std::string_view DEMO_MODULE = "Tarvo.LevelBuilder.Demo";
} // namespace

void LevelBuilder::Awake() {
	m_BricksData.CleanLevelBricks();
	m_LevelBrickEnumType = FindLevelBrickEnumType();
}

void LevelBuilder::DestroyLevel() {
	if (Engine::SceneObject* level = m_InstantiatedLevel.Get()) {
		Engine::Object::DestroyImmediate(level);
	}
}

// The catalogue is copied and the copy cleaned, so the caller's data keeps its missing and
// misfiled bricks.
void LevelBuilder::SetBricksData(const BricksData& bricksData) {
	m_BricksData = bricksData;
	m_BricksData.CleanLevelBricks();
}

void LevelBuilder::SetLevelTemplate(const Engine::SceneObject* levelTemplate) {
	// Only ever copied, never changed.
	m_LevelTemplate = Engine::Handle<Engine::SceneObject>(const_cast<Engine::SceneObject*>(levelTemplate));
}

std::uint32_t LevelBuilder::GetSeed(const std::uint32_t defaultSeed) const {
	for (const SeedOverrider& overrider : m_SeedOverrider) {
		// The first matching entry wins, and its new seed is not looked up again. The sign test
		// keeps a negative default from matching: -1 would otherwise convert to 4294967295 and
		// override that seed.
		if (overrider.DefaultSeed >= 0 && static_cast<std::uint32_t>(overrider.DefaultSeed) == defaultSeed) {
			return overrider.NewSeed;
		}
	}
	return defaultSeed;
}

// The copy becomes a child of the placer but is not added to the placer's list.
LevelBrick* LevelBuilder::InstantiateLevelBrick(const LevelBrick& brickTemplate) {
	LevelBrickPlacer* placer = m_LevelBrickPlacer.Get();
	if (placer == nullptr) {
		return nullptr;
	}
	return Engine::Object::Instantiate(brickTemplate, &placer->transform());
}

void LevelBuilder::AddRandomInLevelBricks() {
	const LevelBrickPlacer* placer = m_LevelBrickPlacer.Get();
	if (placer == nullptr) {
		return;
	}
	const LevelBrickPlacer::BrickList bricks = placer->LevelBricks();
	for (const Engine::Handle<LevelBrick>& handle : bricks) {
		if (LevelBrick* brick = handle.Get()) {
			AddRandomInLevelBrick(*brick);
		}
	}
}

void LevelBuilder::AddRandomInLevelBrick(LevelBrick& brick) {
	brick.Randomize(&m_LehmerRandom);
}

// Goes from the most specific module to the most general and stops at the first match. The runner
// module is tried only when the active scene's name contains the mark, and the demo module is the
// last resort.
std::optional<MarkedEnumeration> LevelBuilder::FindLevelBrickEnumType() {
	if (Engine::SceneManager::GetActiveScene().name().find(RUNNER_SCENE_MARK) != std::string::npos) {
		if (std::optional<MarkedEnumeration> found = FindLevelBrickEnumTypeInAssembly(RUNNER_MODULE)) {
			return found;
		}
	}
	const std::string& mainModule = MarkedEnumerations::MainModuleName();
	if (MarkedEnumerations::IsModuleLoaded(mainModule)) {
		if (std::optional<MarkedEnumeration> found = FindLevelBrickEnumTypeInAssembly(mainModule)) {
			return found;
		}
	}
	return FindLevelBrickEnumTypeInAssembly(DEMO_MODULE);
}

std::optional<MarkedEnumeration> LevelBuilder::FindLevelBrickEnumTypeInAssembly(const std::string_view module) {
	return MarkedEnumerations::FindFirst<BricksData::LevelBrickEnumAttribute>(module);
}
} // namespace Tarvo::LevelBuilder

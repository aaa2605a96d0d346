#pragma once

#include "procedural/level_builder/BricksData.h"
#include "procedural/level_builder/LevelBrick.h"
#include "procedural/level_builder/LevelBrickPlacer.h"

#include "foundations/seeded_random/LehmerRandom.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/reflection/MarkedEnumerations.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Tarvo::LevelBuilder {
/// Turns a seed into a level: the same seed gives the same level on every run and device. When created (and when
/// given a catalogue) the builder cleans its catalogue and looks up the brick-type enumeration.
class LevelBuilder : public Engine::Behaviour {
public:
	/// Builds seed DefaultSeed as NewSeed; a negative DefaultSeed never matches.
	struct SeedOverrider {
		std::int32_t DefaultSeed = 1;
		std::uint32_t NewSeed = 1;
	};

	/// Raised after each level is built.
	Engine::Event<LevelBuilder> OnBuildLevel;

	/// Builds a level for seed under parent (null: a root of the active scene), varied by the bricks' randomizers
	/// when asked; returns its root, or null (with an error) when the builder lacks what a level needs. The previous
	/// level stays: callers destroy it first.
	virtual Engine::SceneObject* CreateLevel(std::uint32_t seed, Engine::Transform* parent,
	                                         bool addRandomInLevelBricks) = 0;
	/// Destroys the level built last at once, when there is one.
	virtual void DestroyLevel();

	/// The builder keeps its own copy of the catalogue, cleaned at once.
	void SetBricksData(const BricksData& bricksData);
	[[nodiscard]] const BricksData& GetBricksData() const { return m_BricksData; }
	/// The shell of a built level (a template's prototype, or any object); it holds a placer.
	void SetLevelTemplate(const Engine::SceneObject* levelTemplate);
	void SetSeedOverrider(std::vector<SeedOverrider> overriders) { m_SeedOverrider = std::move(overriders); }
	[[nodiscard]] std::uint32_t CreateLevelEditorSeed() const { return m_CreateLevelEditorSeed; }
	void SetCreateLevelEditorSeed(const std::uint32_t seed) { m_CreateLevelEditorSeed = seed; }
	[[nodiscard]] bool LevelEditorAddRandomInLevelBricks() const { return m_LevelEditorAddRandomInLevelBricks; }

	/// The placer of the level built last.
	[[nodiscard]] LevelBrickPlacer* GetLevelBrickPlacer() const { return m_LevelBrickPlacer.Get(); }
	[[nodiscard]] Engine::SceneObject* InstantiatedLevel() const { return m_InstantiatedLevel.Get(); }
	/// The generator of the level built last.
	[[nodiscard]] const SeededRandom::LehmerRandom& GetLehmerRandom() const { return m_LehmerRandom; }
	[[nodiscard]] const std::optional<Engine::Reflection::MarkedEnumeration>& LevelBrickEnumType() const {
		return m_LevelBrickEnumType;
	}

	/// The first overrider's NewSeed whose DefaultSeed equals seed, else seed.
	[[nodiscard]] std::uint32_t GetSeed(std::uint32_t defaultSeed) const;
	/// A copy of the brick template under the current placer, posed later by placement; null without a placer.
	LevelBrick* InstantiateLevelBrick(const LevelBrick& brickTemplate);
	/// Runs the randomizers of every brick of the current placer's list with the level's generator, in list order.
	void AddRandomInLevelBricks();
	void AddRandomInLevelBrick(LevelBrick& brick);

	/// The marked brick-type enumeration: of "Tarvo.Templates.Runner" in a scene named with "DEMO_RunnerTemplate",
	/// else of the game's main module, else of "Tarvo.LevelBuilder.Demo".
	[[nodiscard]] static std::optional<Engine::Reflection::MarkedEnumeration> FindLevelBrickEnumType();
	[[nodiscard]] static std::optional<Engine::Reflection::MarkedEnumeration>
	FindLevelBrickEnumTypeInAssembly(std::string_view module);

protected:
	LevelBuilder() = default;
	void Awake() override;
	void RaiseOnBuildLevel() const { OnBuildLevel.Raise(); }

	BricksData m_BricksData;
	Engine::Handle<Engine::SceneObject> m_LevelTemplate;
	std::vector<SeedOverrider> m_SeedOverrider;
	Engine::Handle<LevelBrickPlacer> m_LevelBrickPlacer;
	std::uint32_t m_CreateLevelEditorSeed = 1;
	bool m_LevelEditorAddRandomInLevelBricks = true;
	SeededRandom::LehmerRandom m_LehmerRandom{1u};
	Engine::Handle<Engine::SceneObject> m_InstantiatedLevel;
	std::optional<Engine::Reflection::MarkedEnumeration> m_LevelBrickEnumType;
};
} // namespace Tarvo::LevelBuilder

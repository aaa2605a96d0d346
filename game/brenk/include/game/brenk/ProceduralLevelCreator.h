#pragma once

#include "game/brenk/BaseStackingBrick.h"

#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBrickType.h"
#include "game_template/track_bricks/LevelBuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "foundations/seeded_random/LehmerRandom.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Mirrowick::Brenk {
class LevelInfo_Brenk;

/// Makes the procedural levels: a copy of a template level whose bricks become random variants of their type, varied,
/// given passenger counts toward a target, decorated and, on key levels, given the key brick. Every choice draws from
/// two generators seeded per level, so a level comes out the same each time it is built. Main thread only.
class ProceduralLevelCreator : public Engine::Behaviour {
public:
	using LevelBrickType = Quennel::Programming::ProceduralGeneration::LevelBrickType;
	using LevelBrick = Quennel::Programming::ProceduralGeneration::LevelBrick;
	using LevelBuilder = Quennel::Programming::ProceduralGeneration::LevelBuilder;
	using LehmerRandom = Tarvo::SeededRandom::LehmerRandom;

	/// The interchangeable brick models (template names) of one brick type.
	struct BrickData {
		LevelBrickType m_Type = LevelBrickType::None;
		std::vector<std::string> m_Bricks;
	};
	/// Another seed for one shown level number.
	struct SeedOverrider {
		int32_t Level = 1;
		uint32_t NewSeed = 1;
	};

	/// Reads the authored fields; a model (template level, brick) is a template name or a JSON resource name. A
	/// missing field keeps its value.
	static void FromJson(const Engine::Json& json, ProceduralLevelCreator& creator);

	/// Both generators seeded with GetSeed(seed), then ten float draws discarded from each, alternating global, key.
	void SetSeed(uint32_t seed);
	/// NewSeed of the first override whose Level is the level manager's shown number, else defaultSeed.
	[[nodiscard]] uint32_t GetSeed(uint32_t defaultSeed) const;
	/// Makes the current procedural level under parent and returns its root; must follow SetSeed for the same level.
	/// Without a template level, logs an error and builds the last hand-made model as authored; null when there is
	/// none either.
	LevelInfo_Brenk* CreateNewLevel(Engine::Transform* parent);

	// The steps of CreateNewLevel, in that order.
	void ComputeStackingCount(int shownLevel);
	void SpawnRandomLevels(Engine::Transform* parent);
	void ReplaceLevelBricks();
	void AddRandomInLevelBricks();
	void GetStackingBricks();
	void SetStackingBricksCount();
	void SetRandomObjects();
	void CheckAddKeyInLevel();

	[[nodiscard]] bool CanChangeLevelBrickType(LevelBrickType type) const;
	/// A model of the first catalogue entry of type, picked by one draw Range(0, models); null, without a draw, when
	/// there is no such entry or it has no model.
	[[nodiscard]] const std::string* GetLevelBrick(LevelBrickType type, LehmerRandom& generator) const;
	/// A copy of the model as a child of the builder's object; null when the model places no brick.
	LevelBrick* InstantiateLevelBrick(const std::string& model);

	/// The authoring commands "Increase All Looping Levels by 1" and "Decrease All Looping Levels by 1".
	void IncreaseAllLoopingLevels();
	void DecreaseAllLoopingLevels();

	/// The level's generator; brick auto-initialisers draw from it too.
	[[nodiscard]] LehmerRandom& GlobalLehmerRandom() { return m_GlobalLehmerRandom; }
	[[nodiscard]] LehmerRandom& KeyLehmerRandom() { return m_KeyLehmerRandom; }
	[[nodiscard]] int32_t TargetStackingCount() const { return m_TargetStackingCount; }
	[[nodiscard]] LevelInfo_Brenk* InstantiatedLevel() const;
	[[nodiscard]] LevelBuilder* GetLevelBuilder() const { return m_LevelBuilder.Get(); }
	[[nodiscard]] const std::vector<Engine::Handle<BaseStackingBrick>>& StackingBricks() const {
		return m_StackingBricks;
	}
	[[nodiscard]] const std::vector<Engine::Handle<BaseStackingBrick>>& StackingBricksCanAdd() const {
		return m_StackingBricksCanAdd;
	}

	// Authoring.
	void SetMaxStackingCount(const int32_t count) { m_MaxStackingCount = count; }
	void SetMinMaxStackingCountRandom(const std::pair<int32_t, int32_t> range) { m_MinMaxStackingCountRandom = range; }
	void SetUnlocksLoopingsLevel(std::vector<int32_t> targets) { m_UnlocksLoopingsLevel = std::move(targets); }
	[[nodiscard]] const std::vector<int32_t>& UnlocksLoopingsLevel() const { return m_UnlocksLoopingsLevel; }
	void SetBricksData(std::vector<BrickData> catalogue) { m_BricksData = std::move(catalogue); }
	void SetSeedOverrider(std::vector<SeedOverrider> overrides) { m_SeedOverrider = std::move(overrides); }
	void SetKeyPositionsInLevel(std::vector<int32_t> positions);
	void SetLevels(std::vector<std::string> templateLevels) { m_Levels = std::move(templateLevels); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	/// Logs the authoring error that stops a step, naming this creator's object.
	void LogCannotMake(const std::string& reason) const;
	/// The entry used for type, or null.
	[[nodiscard]] const BrickData* FindBrickData(LevelBrickType type) const;
	/// The last hand-made model, as authored, in place of a template level.
	void SpawnLastHandMadeLevel(Engine::Transform* parent);
	/// A copy of the level model with its references resolved; null, with an error, when it has no level root.
	static LevelInfo_Brenk* InstantiateLevel(const std::string& model, Engine::Transform* parent);
	/// The level manager's shown number; 1 without a level manager.
	[[nodiscard]] static int ShownLevel();

	int32_t m_MaxStackingCount = 28;
	std::pair<int32_t, int32_t> m_MinMaxStackingCountRandom{0, 5};
	std::vector<int32_t> m_UnlocksLoopingsLevel;
	std::vector<BrickData> m_BricksData;
	std::vector<SeedOverrider> m_SeedOverrider;
	std::vector<int32_t> m_KeyPositionsInLevel{25, 50, 75};
	std::vector<std::string> m_Levels;
	Engine::Handle<LevelInfo_Brenk> m_InstantiatedLevel;
	LehmerRandom m_GlobalLehmerRandom;
	LehmerRandom m_KeyLehmerRandom;
	Engine::Handle<LevelBuilder> m_LevelBuilder;
	int32_t m_TargetStackingCount = 0;
	std::vector<Engine::Handle<BaseStackingBrick>> m_StackingBricks;
	std::vector<Engine::Handle<BaseStackingBrick>> m_StackingBricksCanAdd;
};
} // namespace Mirrowick::Brenk

#pragma once

#include "game_template/level_creator/LevelGenerator.h"
#include "game_template/level_creator/LevelInfo.h"

#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBrickType.h"
#include "game_template/track_bricks/LevelBuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "foundations/seeded_random/LehmerRandom.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Quennel::Programming::ProceduralGeneration {
/// Makes a level from nothing: a start brick, random middle bricks under per-type limits and an end brick, every
/// choice drawn from one generator, so a seed and the same catalogue always give the same level. Main thread only.
class LevelCreator : public Engine::Behaviour {
public:
	/// One brick type of the catalogue with its limits and its interchangeable models.
	struct BrickData {
		LevelBrickType m_Type = LevelBrickType::None;
		/// Most bricks of this type in a row (at most one for 0 or 1).
		int32_t m_RepeatCount = 0;
		/// Most bricks of this type in the level: -1 unlimited, 1 once; 0 counts down to -1 at its first use, so it is
		/// unlimited too.
		int32_t m_MaxCount = 0;
		std::vector<Engine::Handle<LevelBrick>> m_Bricks;
	};

	static constexpr std::string_view LEVEL_NAME = "Level_";
	/// Redraws of a forced change that may fail in a row before the creation gives up: a generator whose state is
	/// 0 or a multiple of 2^26 repeats a few values only and may never offer another type.
	static constexpr int MAX_REDRAWS = 10000;

	/// A copy of the level template under parent named "Level_" + seed ("Level_" without one), its bricks made,
	/// laid and their paths gathered. When the pool cannot go on (no other type for a forced change, the pool used
	/// up, MAX_REDRAWS fruitless redraws) the error names the cause and the level is completed with its end brick.
	/// Null, with an error, without a level template.
	LevelInfo* CreateNewLevel(std::optional<uint32_t> seed, Engine::Transform* parent);

	// The steps of CreateNewLevel, in that order.
	void ComputeLevelBricksCount();
	void ComputeBricksWithoutStartEndBrick();
	void SpawnLevelBricks();
	void SetParentLevel();

	/// A varied copy of a model of type under the level's root; null, with an error, when the catalogue has none.
	LevelBrick* SpawnLevelBrick(LevelBrickType type);
	/// The middle brick for the pool entry at index, another type when the repetition limit forces a change; null
	/// when no other type can be drawn (the creation then ends its middle run).
	LevelBrick* AddBrick(int index);
	/// Counts entry's type at the end of the level; false when it would stand more than its repeat count in a row.
	bool CheckRepetition(const BrickData& entry);
	/// A pool index of a type other than the one at index; -1, with the cause logged, when none can be drawn.
	int ChooseAnotherBrick(int index);
	/// Uses one of the entry's allowance; an entry with allowance 1 leaves the pool.
	void UpdateBricksCount(int index);
	/// A model of the first catalogue entry of type, by one draw; null, without a draw, when there is none.
	[[nodiscard]] const LevelBrick* GetLevelBrick(LevelBrickType type);

	[[nodiscard]] const std::vector<BrickData>& BricksData() const { return m_BricksData; }
	[[nodiscard]] Tarvo::SeededRandom::LehmerRandom& LehmerRandom() { return m_LehmerRandom; }
	/// The bricks of the last level made, in track order.
	[[nodiscard]] const std::vector<Engine::Handle<LevelBrick>>& LevelBricks() const { return m_LevelBricks; }
	[[nodiscard]] LevelInfo* InstantiatedLevel() const { return m_InstantiatedLevel.Get(); }

	// Authoring.
	void SetLevelTemplate(LevelInfo* level) { m_LevelTemplate = level; }
	void SetCurrentLevelBricksCount(const int32_t count) { m_CurrentLevelBricksCount = count; }
	void SetLevelBricksMaxCount(const int32_t count) { m_LevelBricksMaxCount = count; }
	void SetBricksData(std::vector<BrickData> catalogue) { m_BricksData = std::move(catalogue); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	/// Logs why the middle run ends and marks it ended.
	void EndMiddleRun(std::string_view cause);
	[[nodiscard]] int PoolSize() const { return static_cast<int>(m_BricksWithoutStartEndBrick.size()); }

	Engine::Handle<LevelInfo> m_LevelTemplate;
	int32_t m_CurrentLevelBricksCount = 0;
	int32_t m_LevelBricksMaxCount = 0;
	std::vector<BrickData> m_BricksData;
	int32_t m_LevelBricksCount = 0;
	int32_t m_CurrentBrickRepetition = 0;
	std::vector<Engine::Handle<LevelBrick>> m_LevelBricks;
	std::vector<BrickData> m_BricksWithoutStartEndBrick;
	std::vector<int32_t> m_BrickCount;
	LevelBrickType m_CurrentBrickType = LevelBrickType::None;
	Engine::Handle<LevelInfo> m_InstantiatedLevel;
	Tarvo::SeededRandom::LehmerRandom m_LehmerRandom;
	Engine::Handle<LevelGenerator> m_LevelGenerator;
	Engine::Handle<LevelBuilder> m_LevelBuilder;
	bool m_MiddleRunEnded = false;
};
} // namespace Quennel::Programming::ProceduralGeneration

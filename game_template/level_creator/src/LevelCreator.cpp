/*
 * Builds a level by copying a template and filling it with bricks, with one generator behind each
 * random choice. A run resets its state, copies the catalogue entries other than start and end
 * into a pool, then spawns bricks while the pool shrinks and repetition is counted. Models are
 * looked up in the full catalogue, not in the pool. The order of draws is part of the result:
 * adding, dropping or moving one changes the levels that existing seeds give.
 */
#include "game_template/level_creator/LevelCreator.h"

#include "game_template/track_bricks/LevelBrickTypeNames.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace Quennel::Programming::ProceduralGeneration {
LevelInfo* LevelCreator::CreateNewLevel(const std::optional<uint32_t> seed, Engine::Transform* parent) {
	// A fresh generator keeps draws made for an earlier level from shifting this one; without a
	// seed the default-constructed state is used.
	m_LehmerRandom = Tarvo::SeededRandom::LehmerRandom();
	if (seed.has_value()) {
		m_LehmerRandom.SetSeed(*seed);
	}
	m_CurrentBrickRepetition = 0;
	m_CurrentBrickType = LevelBrickType::None;
	m_LevelBricks.clear();
	const LevelInfo* const model = m_LevelTemplate.Get();
	if (model == nullptr) {
		Debug::LogError("[LevelCreator] No level template is set: no level is made");
		return nullptr;
	}
	LevelInfo* const level = Engine::Object::Instantiate(*model, parent);
	m_InstantiatedLevel = level;
	m_LevelGenerator = &level->sceneObject().AddComponent<LevelGenerator>();
	// Named before any brick is made, because EndMiddleRun puts this name in its error.
	level->sceneObject().SetName(std::string(LEVEL_NAME) + (seed.has_value() ? std::to_string(*seed) : ""));
	m_LevelBuilder = level->LevelBuilder;
	LevelBuilder* const builder = m_LevelBuilder.Get();
	if (builder == nullptr) {
		Debug::LogErrorCat("[LevelCreator] The level template has no level builder: ", level->name(),
		                   " is made without bricks");
		return level;
	}
	ComputeLevelBricksCount();
	ComputeBricksWithoutStartEndBrick();
	SpawnLevelBricks();
	SetParentLevel();
	builder->PlaceBricks(m_LevelBricks);
	builder->BuildPath();
	return level;
}

void LevelCreator::ComputeLevelBricksCount() {
	// The count includes start and end: 9 with a maximum of 14 stays 9 and asks for 7 middle
	// bricks; 2 or less asks for none.
	m_LevelBricksCount = std::min(m_CurrentLevelBricksCount, m_LevelBricksMaxCount);
}

void LevelCreator::ComputeBricksWithoutStartEndBrick() {
	m_BricksWithoutStartEndBrick.clear();
	m_BrickCount.clear();
	for (const BrickData& entry : m_BricksData) {
		if (entry.m_Type != LevelBrickType::Start && entry.m_Type != LevelBrickType::End) {
			// Both vectors are filled in step, so an index into one is valid for the other. They
			// are copies, so using up an entry leaves the catalogue whole for the next level.
			m_BricksWithoutStartEndBrick.push_back(entry);
			m_BrickCount.push_back(entry.m_MaxCount);
		}
	}
}

void LevelCreator::SpawnLevelBricks() {
	m_LevelBricks.clear();
	m_MiddleRunEnded = false;
	const auto append = [this](LevelBrick* const brick) {
		if (brick != nullptr) {
			m_LevelBricks.emplace_back(brick);
		}
	};
	append(SpawnLevelBrick(LevelBrickType::Start));
	for (int i = 1; i < m_LevelBricksCount - 1; ++i) {
		if (m_BricksWithoutStartEndBrick.empty()) {
			EndMiddleRun("the brick pool is used up");
			break;
		}
		LevelBrick* const brick = AddBrick(m_LehmerRandom.Range(0, PoolSize()));
		// Null alone does not end the run: a missing model also gives null, but then only this
		// slot is lost and the loop goes on.
		if (m_MiddleRunEnded) {
			break;
		}
		append(brick);
	}
	append(SpawnLevelBrick(LevelBrickType::End));
}

void LevelCreator::SetParentLevel() {
	LevelBuilder* const builder = m_LevelBuilder.Get();
	if (builder == nullptr) {
		return;
	}
	for (const Engine::Handle<LevelBrick>& brick : m_LevelBricks) {
		if (brick.Get() != nullptr) {
			brick.Get()->transform().SetParent(&builder->transform(), true);
		}
	}
}

LevelBrick* LevelCreator::SpawnLevelBrick(const LevelBrickType type) {
	const LevelBrick* const model = GetLevelBrick(type);
	LevelGenerator* const generator = m_LevelGenerator.Get();
	if (model == nullptr || generator == nullptr) {
		return nullptr;
	}
	return generator->SpawnLevelBrick(*model, m_LehmerRandom);
}

LevelBrick* LevelCreator::AddBrick(int index) {
	if (!CheckRepetition(m_BricksWithoutStartEndBrick[static_cast<std::size_t>(index)])) {
		index = ChooseAnotherBrick(index);
		if (index < 0) {
			return nullptr;
		}
	}
	// The type is read before UpdateBricksCount, which may erase this entry and leave index
	// referring to another one or to none.
	m_CurrentBrickType = m_BricksWithoutStartEndBrick[static_cast<std::size_t>(index)].m_Type;
	UpdateBricksCount(index);
	return SpawnLevelBrick(m_CurrentBrickType);
}

bool LevelCreator::CheckRepetition(const BrickData& entry) {
	if (entry.m_Type == m_CurrentBrickType) {
		if (m_CurrentBrickRepetition < entry.m_RepeatCount) {
			++m_CurrentBrickRepetition;
			return true;
		}
		// With a repeat count of 2 and Station drawn three times, the first sets 1, the second
		// raises it to 2, and the third fails and leaves 1, which already counts the brick of
		// another type that AddBrick places instead.
		m_CurrentBrickRepetition = 1;
		return false;
	}
	m_CurrentBrickRepetition = 1;
	return true;
}

int LevelCreator::ChooseAnotherBrick(const int index) {
	const LevelBrickType type = m_BricksWithoutStartEndBrick[static_cast<std::size_t>(index)].m_Type;
	const bool another = std::any_of(m_BricksWithoutStartEndBrick.begin(), m_BricksWithoutStartEndBrick.end(),
	                                 [type](const BrickData& entry) { return entry.m_Type != type; });
	if (!another) {
		EndMiddleRun("no brick type other than " + std::string(LevelBrickTypeName(type)) +
		             " is left in the pool for a forced change");
		return -1;
	}
	// The result needs no repetition check, since type is the one just placed. Each rejected
	// redraw still advances the generator and so shifts the later choices.
	for (int redraw = 0; redraw < MAX_REDRAWS; ++redraw) {
		const int drawn = m_LehmerRandom.Range(0, PoolSize());
		if (m_BricksWithoutStartEndBrick[static_cast<std::size_t>(drawn)].m_Type != type) {
			return drawn;
		}
	}
	EndMiddleRun(std::to_string(MAX_REDRAWS) + " redraws in a row gave no brick type other than " +
	             std::string(LevelBrickTypeName(type)) + " (the generator repeats itself)");
	return -1;
}

void LevelCreator::UpdateBricksCount(const int index) {
	const auto at = static_cast<std::size_t>(index);
	if (m_BrickCount[at] == -1) {
		return;
	}
	// An allowance of 4 falls to 3, 2 and 1 over three uses; the fourth use lands here and removes
	// the entry, from both vectors so that they stay aligned.
	if (m_BrickCount[at] == 1) {
		m_BricksWithoutStartEndBrick.erase(m_BricksWithoutStartEndBrick.begin() + index);
		m_BrickCount.erase(m_BrickCount.begin() + index);
		return;
	}
	--m_BrickCount[at];
}

const LevelBrick* LevelCreator::GetLevelBrick(const LevelBrickType type) {
	const auto entry = std::find_if(m_BricksData.begin(), m_BricksData.end(),
	                                [type](const BrickData& data) { return data.m_Type == type; });
	if (entry == m_BricksData.end() || entry->m_Bricks.empty()) {
		Debug::LogErrorCat("[LevelCreator] The catalogue has no brick model of type ", LevelBrickTypeName(type),
		                   ": the brick is left out");
		return nullptr;
	}
	const int pick = m_LehmerRandom.Range(0, static_cast<int>(entry->m_Bricks.size()));
	const LevelBrick* const model = entry->m_Bricks[static_cast<std::size_t>(pick)].Get();
	if (model == nullptr) {
		Debug::LogErrorCat("[LevelCreator] A brick model of type ", LevelBrickTypeName(type),
		                   " is missing: the brick is left out");
	}
	return model;
}

void LevelCreator::EndMiddleRun(const std::string_view cause) {
	m_MiddleRunEnded = true;
	const LevelInfo* const level = m_InstantiatedLevel.Get();
	// The end brick is not in the list yet, so leaving out the start is enough to count the middle
	// bricks.
	const auto middle = std::count_if(m_LevelBricks.begin(), m_LevelBricks.end(), [](const auto& brick) {
		return brick.Get() != nullptr && brick.Get()->GetLevelBrickType() != LevelBrickType::Start;
	});
	Debug::LogErrorCat("[LevelCreator] ", level != nullptr ? level->name() : std::string(), ": ", cause,
	                   "; the level ends with its end brick after ", middle, " of ",
	                   std::max(0, m_LevelBricksCount - 2), " middle bricks");
}
} // namespace Quennel::Programming::ProceduralGeneration

/*
 * Builds a level from a seed and authored tables: it picks a template level, then swaps, flips and
 * fills its bricks, and finally places them and lays the path for the train. SetSeed should come
 * before CreateNewLevel, which draws from the generators but does not seed them. The steps share
 * the global generator, so their order and number of draws decide the result. If no template can
 * be used, the last hand-made level is spawned and left as authored.
 */
#include "game/brenk/ProceduralLevelCreator.h"

#include "game/brenk/CharacterManager.h"

#include "game/brenk/LevelInfo_Brenk.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/Library.h"

#include "game_template/track_bricks/LevelBrickTypeNames.h"

#include "AuthoredModel.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <string>

namespace Mirrowick::Brenk {
namespace {
// Changing this count shifts all later draws, so each seed would give a different level.
constexpr int DISCARDED_DRAWS = 10;

std::vector<int32_t> ReadInts(const Engine::Json& array) {
	std::vector<int32_t> values;
	for (const Engine::Json& value : array.Elements()) {
		values.push_back(value.AsInt());
	}
	return values;
}

std::vector<std::string> ReadStrings(const Engine::Json& array) {
	std::vector<std::string> values;
	for (const Engine::Json& value : array.Elements()) {
		values.push_back(value.AsString());
	}
	return values;
}

std::vector<ProceduralLevelCreator::BrickData> ReadBricksData(const Engine::Json& array) {
	std::vector<ProceduralLevelCreator::BrickData> catalogue;
	for (const Engine::Json& entry : array.Elements()) {
		ProceduralLevelCreator::BrickData data;
		if (const Engine::Json* const type = entry.Find("m_Type")) {
			data.m_Type = Quennel::Programming::ProceduralGeneration::ParseLevelBrickType(*type);
		}
		// An entry without a brick array stays in the catalogue with an empty list.
		// ReplaceLevelBricks refuses to replace anything if a brick of the template has such a
		// type.
		if (const Engine::Json* const bricks = entry.Find("m_Bricks"); bricks != nullptr && bricks->IsArray()) {
			data.m_Bricks = ReadStrings(*bricks);
		}
		catalogue.push_back(std::move(data));
	}
	return catalogue;
}

std::vector<ProceduralLevelCreator::SeedOverrider> ReadSeedOverrider(const Engine::Json& array) {
	std::vector<ProceduralLevelCreator::SeedOverrider> overrides;
	for (const Engine::Json& entry : array.Elements()) {
		ProceduralLevelCreator::SeedOverrider seed;
		seed.Level = std::max(1, entry.GetInt("Level", seed.Level));
		const Engine::Json* const newSeed = entry.Find("NewSeed");
		// Read as 64 bits so that seeds above the signed 32-bit range survive until the clamp. A
		// missing seed, 0 or -5 becomes 1, and anything above 4294967295 becomes 4294967295.
		const int64_t value = newSeed != nullptr ? newSeed->AsInt64(1) : 1;
		seed.NewSeed = static_cast<uint32_t>(std::clamp<int64_t>(value, 1, UINT32_MAX));
		overrides.push_back(seed);
	}
	return overrides;
}
} // namespace

void ProceduralLevelCreator::FromJson(const Engine::Json& json, ProceduralLevelCreator& creator) {
	creator.m_MaxStackingCount = json.GetInt("m_MaxStackingCount", creator.m_MaxStackingCount);
	// The pair is taken only when it has exactly two elements; otherwise the previous values stay.
	// ComputeStackingCount treats both ends as inclusive.
	if (const Engine::Json* const range = json.Find("m_MinMaxStackingCountRandom");
	    range != nullptr && range->IsArray() && range->Size() == 2) {
		creator.m_MinMaxStackingCountRandom = {(*range)[0].AsInt(), (*range)[1].AsInt()};
	}
	if (const Engine::Json* const table = json.Find("m_UnlocksLoopingsLevel"); table != nullptr && table->IsArray()) {
		creator.m_UnlocksLoopingsLevel = ReadInts(*table);
	}
	if (const Engine::Json* const catalogue = json.Find("m_BricksData"); catalogue != nullptr && catalogue->IsArray()) {
		creator.m_BricksData = ReadBricksData(*catalogue);
	}
	if (const Engine::Json* const seeds = json.Find("m_SeedOverrider"); seeds != nullptr && seeds->IsArray()) {
		creator.m_SeedOverrider = ReadSeedOverrider(*seeds);
	}
	if (const Engine::Json* const positions = json.Find("m_KeyPositionsInLevel");
	    positions != nullptr && positions->IsArray()) {
		creator.SetKeyPositionsInLevel(ReadInts(*positions));
	}
	if (const Engine::Json* const levels = json.Find("m_Levels"); levels != nullptr && levels->IsArray()) {
		creator.m_Levels = ReadStrings(*levels);
	}
}

// Positions are percentages along the brick list, so 130 is stored as 100 and -5 as 0. Going
// through this setter keeps CheckAddKeyInLevel from computing an index outside the list's ends.
void ProceduralLevelCreator::SetKeyPositionsInLevel(std::vector<int32_t> positions) {
	for (int32_t& position : positions) {
		position = std::clamp(position, 0, 100);
	}
	m_KeyPositionsInLevel = std::move(positions);
}

// Both generators start from the same seed and skip the same number of draws. Keeping the key
// generator apart makes the key brick's draws independent of how many global draws the rest of the
// level used.
void ProceduralLevelCreator::SetSeed(const uint32_t seed) {
	const uint32_t levelSeed = GetSeed(seed);
	m_GlobalLehmerRandom = LehmerRandom(levelSeed);
	m_KeyLehmerRandom = LehmerRandom(levelSeed);
	for (int draw = 0; draw < DISCARDED_DRAWS; ++draw) {
		static_cast<void>(m_GlobalLehmerRandom.Value());
		static_cast<void>(m_KeyLehmerRandom.Value());
	}
}

// The first entry matching the current level wins, so later duplicates have no effect. With no
// table, no level manager or no match, the caller's seed is returned unchanged.
uint32_t ProceduralLevelCreator::GetSeed(const uint32_t defaultSeed) const {
	if (m_SeedOverrider.empty()) {
		return defaultSeed;
	}
	const LevelManager* const levelManager = LevelManager::Instance();
	if (levelManager == nullptr) {
		return defaultSeed;
	}
	// The table is keyed by the shown number while the default seed is the level index.
	for (const SeedOverrider& entry : m_SeedOverrider) {
		if (entry.Level == levelManager->Level()) {
			return entry.NewSeed;
		}
	}
	return defaultSeed;
}

LevelInfo_Brenk* ProceduralLevelCreator::InstantiatedLevel() const {
	return m_InstantiatedLevel.Get();
}

LevelInfo_Brenk* ProceduralLevelCreator::CreateNewLevel(Engine::Transform* parent) {
	// This comes before the template is picked because it may use a global draw; swapping the two
	// would change which template a seed selects.
	ComputeStackingCount(ShownLevel());
	SpawnRandomLevels(parent);
	LevelBuilder* const builder = m_LevelBuilder.Get();
	// The builder is null here after a fallback to a hand-made level, or when nothing could be
	// spawned, so none of the random steps touch that level.
	if (builder == nullptr) {
		return InstantiatedLevel();
	}
	// Replacement goes first so that flipping, stacking and random objects act on the final
	// bricks. Stacking bricks are gathered before their counts are set, and the key brick is
	// inserted before placing, so that it takes part in the layout and the path.
	ReplaceLevelBricks();
	AddRandomInLevelBricks();
	GetStackingBricks();
	SetStackingBricksCount();
	SetRandomObjects();
	CheckAddKeyInLevel();
	builder->PlaceBricks();
	builder->BuildPath();
	// Every wagon of the level's train takes the chain.
	if (CharacterManager* const train = CharacterManager::Instance()) {
		train->SetWagonsPaths(builder->Paths(), false);
	}
	return InstantiatedLevel();
}

void ProceduralLevelCreator::ComputeStackingCount(const int shownLevel) {
	const Library* const library = Library::Instance();
	const int handMade = library != nullptr ? static_cast<int>(library->m_Levels.size()) : 0;
	// Zero-based position among the levels after the hand-made ones. With 10 hand-made levels,
	// shown level 11 gives 0 and reads the first table entry; shown level 10 gives -1 and uses the
	// random formula below.
	const int k = shownLevel - 1 - handMade;
	if (k >= 0 && k < static_cast<int>(m_UnlocksLoopingsLevel.size())) {
		m_TargetStackingCount = m_UnlocksLoopingsLevel[static_cast<std::size_t>(k)];
		return;
	}
	const auto [x, y] = m_MinMaxStackingCountRandom;
	// The upper end of Range is exclusive, hence y + 1. With a maximum of 50 and the pair {0, 5},
	// the draw is 0 to 5 and the target 45 to 50. The table branch above makes no draw, so the
	// global sequence differs between the two.
	m_TargetStackingCount = m_MaxStackingCount - m_GlobalLehmerRandom.Range(x, y + 1);
}

void ProceduralLevelCreator::SpawnRandomLevels(Engine::Transform* parent) {
	// Both handles are reset first, so a failed attempt cannot leave the previous level looking
	// like the new one.
	m_InstantiatedLevel = nullptr;
	m_LevelBuilder = nullptr;
	if (m_Levels.empty()) {
		LogCannotMake("there is no template level, the last hand-made level is built instead");
		SpawnLastHandMadeLevel(parent);
		return;
	}
	const int pick = m_GlobalLehmerRandom.Range(0, static_cast<int>(m_Levels.size()));
	const std::string& templateName = m_Levels[static_cast<std::size_t>(pick)];
	LevelInfo_Brenk* const levelInfo = InstantiateLevel(templateName, parent);
	LevelBuilder* const builder = levelInfo != nullptr ? levelInfo->LevelBuilder.Get() : nullptr;
	if (builder == nullptr) {
		LogCannotMake("the template level \"" + templateName +
		              "\" has no level root with a builder, the last hand-made level is built instead");
		// The unusable copy is removed at once, so it does not stand beside the hand-made level
		// under the same parent.
		if (levelInfo != nullptr) {
			Engine::Object::DestroyImmediate(&levelInfo->sceneObject());
		}
		SpawnLastHandMadeLevel(parent);
		return;
	}
	levelInfo->sceneObject().SetName(levelInfo->sceneObject().name() + "_" + std::to_string(ShownLevel()));
	m_InstantiatedLevel = levelInfo;
	m_LevelBuilder = builder;
}

void ProceduralLevelCreator::SpawnLastHandMadeLevel(Engine::Transform* parent) {
	const Library* const library = Library::Instance();
	if (library == nullptr || library->m_Levels.empty()) {
		LogCannotMake("there is no hand-made level either, nothing is built");
		return;
	}
	// Only the level is stored. The builder handle stays null even if this level has one, which is
	// how CreateNewLevel knows to leave it alone.
	m_InstantiatedLevel = InstantiateLevel(library->m_Levels.back(), parent);
}

// Returns a level with its references resolved, or null after destroying a copy that lacks the
// level component. A missing builder is not an error here; SpawnRandomLevels checks for it.
LevelInfo_Brenk* ProceduralLevelCreator::InstantiateLevel(const std::string& model, Engine::Transform* parent) {
	Engine::SceneObject* const copy = Detail::InstantiateAuthoredModel(model, parent);
	LevelInfo_Brenk* const levelInfo = copy != nullptr ? copy->GetComponent<LevelInfo_Brenk>() : nullptr;
	if (levelInfo == nullptr) {
		if (copy != nullptr) {
			Debug::LogErrorCat("[ProceduralLevelCreator] The level model \"", model, "\" has no LevelInfo_Brenk");
			Engine::Object::DestroyImmediate(copy);
		}
		return nullptr;
	}
	// This has to precede the reads of LevelBuilder, here and in the caller.
	levelInfo->ResolveReferences();
	// An authored builder lists no bricks: they are its children with a brick.
	if (LevelBuilder* const builder = levelInfo->LevelBuilder.Get();
	    builder != nullptr && builder->LevelBricks().empty()) {
		builder->FindBricks();
	}
	return levelInfo;
}

int ProceduralLevelCreator::ShownLevel() {
	const LevelManager* const levelManager = LevelManager::Instance();
	return levelManager != nullptr ? levelManager->Level() : 1;
}

void ProceduralLevelCreator::LogCannotMake(const std::string& reason) const {
	Debug::LogErrorCat("[ProceduralLevelCreator] The level cannot be made: ", reason, " (", name(), ")");
}

// Raises the stacking target of every table level by one. Only levels inside the table are
// affected, and only from the next ComputeStackingCount on.
void ProceduralLevelCreator::IncreaseAllLoopingLevels() {
	for (int32_t& target : m_UnlocksLoopingsLevel) {
		++target;
	}
}

void ProceduralLevelCreator::DecreaseAllLoopingLevels() {
	for (int32_t& target : m_UnlocksLoopingsLevel) {
		--target;
	}
}
} // namespace Mirrowick::Brenk

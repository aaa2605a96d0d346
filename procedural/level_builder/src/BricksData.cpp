/*
 * Keeps the catalogue that maps a brick type to the template bricks usable for it. Loading fills
 * the rows from JSON, importing files bricks under the type they report, and CleanLevelBricks
 * drops or refiles what does not belong. Existing lists are changed on a copy and stored back with
 * Set, so editing a fetched list without storing it leaves the catalogue as it was.
 */
#include "procedural/level_builder/BricksData.h"

#include "engine/core/Prototypes.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Tarvo::LevelBuilder {
namespace {
Engine::Handle<LevelBrick> HandleOf(const LevelBrick& brick) {
	// The catalogue only reads its bricks; handles are not const-qualified.
	return Engine::Handle<LevelBrick>(const_cast<LevelBrick*>(&brick));
}

LevelBrick* PrototypeBrick(const std::string& templateName) {
	const Engine::SceneObject* root = Engine::Prototypes::Get(templateName);
	return root != nullptr ? root->GetComponent<LevelBrick>() : nullptr;
}
} // namespace

void BricksData::FromJson(const Engine::Json& json, BricksData& asset) {
	asset.m_LevelBrickTypeLevelBricks.Clear();
	const Engine::Json* rows = json.Find("m_LevelBrickTypeLevelBricks");
	if (rows == nullptr || !rows->IsArray()) {
		return;
	}
	for (const Engine::Json& row : rows->Elements()) {
		BrickList bricks;
		if (const Engine::Json* names = row.Find("Value"); names != nullptr && names->IsArray()) {
			for (const Engine::Json& name : names->Elements()) {
				// A name that yields no brick still takes a slot, as an empty handle, and stays
				// there until RemoveMissingLevelBricks runs.
				bricks.emplace_back(name.IsString() ? PrototypeBrick(name.AsString()) : nullptr);
			}
		}
		// A row without a "Value" array is kept with an empty list.
		asset.m_LevelBrickTypeLevelBricks.list.push_back({row.GetInt("Key"), std::move(bricks)});
	}
	asset.m_LevelBrickTypeLevelBricks.OnAfterLoad();
}

std::vector<int> BricksData::LevelBrickTypes() const {
	// The rows give the authored order; a repeated key's later rows are not part of the map.
	std::vector<int> types;
	for (const Catalogue::KeyValuePair& row : m_LevelBrickTypeLevelBricks.list) {
		if (std::find(types.begin(), types.end(), row.Key) == types.end()) {
			types.push_back(row.Key);
		}
	}
	return types;
}

// The lookup result is dropped, so a caller cannot tell an absent type from a type with no bricks.
BricksData::BrickList BricksData::LevelBricksOfType(const int index) const {
	BrickList bricks;
	static_cast<void>(m_LevelBrickTypeLevelBricks.TryGetValue(index, bricks));
	return bricks;
}

// Looks only under the type the brick reports now; a brick filed under another type counts as not
// imported.
bool BricksData::IsLevelBrickAlreadyImported(const LevelBrick& brick) const {
	BrickList bricks;
	if (!m_LevelBrickTypeLevelBricks.TryGetValue(brick.LevelBrickTypeIndex(), bricks)) {
		return false;
	}
	return std::find(bricks.begin(), bricks.end(), HandleOf(brick)) != bricks.end();
}

void BricksData::AddLevelBrickByLevelBrickTypeIndex(const LevelBrick& brick, const int index) {
	BrickList bricks = LevelBricksOfType(index);
	if (std::find(bricks.begin(), bricks.end(), HandleOf(brick)) == bricks.end()) {
		bricks.push_back(HandleOf(brick));
	}
	m_LevelBrickTypeLevelBricks.Set(index, bricks);
}

void BricksData::ImportLevelBricks(const std::vector<const LevelBrick*>& bricks) {
	for (const LevelBrick* brick : bricks) {
		if (brick != nullptr) {
			AddLevelBrickByLevelBrickTypeIndex(*brick, brick->LevelBrickTypeIndex());
		}
	}
}

void BricksData::CleanLevelBricks() {
	// The order matters: refiling can empty a row that held bricks before, so empty rows are
	// removed last.
	RemoveMissingLevelBricks();
	SortLevelBrickByLevelBrickType();
	RemoveEmptyLevelBrickType();
}

void BricksData::RemoveMissingLevelBricks() {
	for (const int type : LevelBrickTypes()) {
		BrickList bricks = LevelBricksOfType(type);
		RemoveMissingLevelBrick(bricks);
		RemoveNoIncludeInProceduralGenerationLevelBrick(bricks);
		m_LevelBrickTypeLevelBricks.Set(type, bricks);
	}
}

// Works in two passes: the first takes misfiled bricks out of their rows, the second files them
// under the type they report. A brick of type 3 listed under 1 leaves row 1 and joins row 3,
// unless row 3 already lists it.
void BricksData::SortLevelBrickByLevelBrickType() {
	std::vector<Engine::Handle<LevelBrick>> taken;
	for (const int type : LevelBrickTypes()) {
		BrickList bricks = LevelBricksOfType(type);
		const auto misfiled = std::stable_partition(bricks.begin(), bricks.end(), [type](const auto& handle) {
			const LevelBrick* brick = handle.Get();
			// An empty handle has no type to move to, so it stays; this is why the handles in
			// taken can be dereferenced below.
			return brick == nullptr || brick->LevelBrickTypeIndex() == type;
		});
		taken.insert(taken.end(), misfiled, bricks.end());
		bricks.erase(misfiled, bricks.end());
		m_LevelBrickTypeLevelBricks.Set(type, bricks);
	}
	for (const Engine::Handle<LevelBrick>& handle : taken) {
		const LevelBrick& brick = *handle.Get();
		AddLevelBrickByLevelBrickTypeIndex(brick, brick.LevelBrickTypeIndex());
	}
}

void BricksData::RemoveEmptyLevelBrickType() {
	// LevelBrickTypes returns its own vector, so removing rows does not disturb the loop.
	for (const int type : LevelBrickTypes()) {
		if (LevelBricksOfType(type).empty()) {
			m_LevelBrickTypeLevelBricks.Remove(type);
		}
	}
}

void BricksData::RemoveMissingLevelBrick(BrickList& list) {
	std::erase_if(list, [](const Engine::Handle<LevelBrick>& brick) { return !brick; });
}

void BricksData::RemoveNoIncludeInProceduralGenerationLevelBrick(BrickList& list) {
	std::erase_if(list, [](const Engine::Handle<LevelBrick>& brick) {
		const LevelBrick* live = brick.Get();
		return live != nullptr && !live->IncludeInProceduralGeneration();
	});
}
} // namespace Tarvo::LevelBuilder

/*
 * Carries out the brick steps of level creation on the builder's list: replacing bricks from the
 * catalogue, flipping them, spreading the stacking target, randomizing objects and inserting a key
 * brick. The first steps draw from the global generator in list order, so an added or skipped draw
 * changes everything after it. The key step draws from its own generator. Each step that needs the
 * builder does nothing when there is none.
 */
#include "game/brenk/ProceduralLevelCreator.h"

#include "game/brenk/LevelManager.h"
#include "game/brenk/RandomObjectsEnabler.h"

#include "game_template/track_bricks/LevelBrickTypeNames.h"

#include "AuthoredModel.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundations/core/Debug.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace Mirrowick::Brenk {
// Returns the first entry of that type, so a second entry with the same type is never used. The
// pointer goes into m_BricksData and is valid only until that vector changes.
const ProceduralLevelCreator::BrickData* ProceduralLevelCreator::FindBrickData(const LevelBrickType type) const {
	for (const BrickData& entry : m_BricksData) {
		if (entry.m_Type == type) {
			return &entry;
		}
	}
	return nullptr;
}

bool ProceduralLevelCreator::CanChangeLevelBrickType(const LevelBrickType type) const {
	return FindBrickData(type) != nullptr;
}

// Returns null without drawing when the type is absent or its list is empty. Otherwise it makes
// exactly one draw, even for a single model, so adding a second model does not change the number
// of draws.
const std::string* ProceduralLevelCreator::GetLevelBrick(const LevelBrickType type, LehmerRandom& generator) const {
	const BrickData* const entry = FindBrickData(type);
	if (entry == nullptr || entry->m_Bricks.empty()) {
		return nullptr;
	}
	const int pick = generator.Range(0, static_cast<int>(entry->m_Bricks.size()));
	return &entry->m_Bricks[static_cast<std::size_t>(pick)];
}

// The copy becomes a child of the builder but is not yet in its brick list; the caller has to add
// it with ReplaceBrick or InsertLevelBrick.
ProceduralLevelCreator::LevelBrick* ProceduralLevelCreator::InstantiateLevelBrick(const std::string& model) {
	LevelBuilder* const builder = m_LevelBuilder.Get();
	if (builder == nullptr) {
		return nullptr;
	}
	Engine::SceneObject* const copy = Detail::InstantiateAuthoredModel(model, &builder->transform());
	LevelBrick* const brick = copy != nullptr ? copy->GetComponent<LevelBrick>() : nullptr;
	if (brick == nullptr && copy != nullptr) {
		Debug::LogErrorCat("[ProceduralLevelCreator] The brick model \"", model, "\" has no LevelBrick, left out");
		Engine::Object::DestroyImmediate(copy);
	}
	return brick;
}

void ProceduralLevelCreator::ReplaceLevelBricks() {
	LevelBuilder* const builder = m_LevelBuilder.Get();
	if (builder == nullptr) {
		return;
	}
	LevelBuilder::BrickList& bricks = builder->LevelBricks();
	// An empty entry is found before any draw, so a broken catalogue never leaves a half-replaced level.
	for (const Engine::Handle<LevelBrick>& handle : bricks) {
		const LevelBrick* const brick = handle.Get();
		const BrickData* const entry = brick != nullptr ? FindBrickData(brick->GetLevelBrickType()) : nullptr;
		if (entry != nullptr && entry->m_Bricks.empty()) {
			LogCannotMake("the catalogue entry " + std::string(LevelBrickTypeName(entry->m_Type)) +
			              " has no brick model, no brick is replaced");
			return;
		}
	}
	// The loop goes by index because ReplaceBrick acts on the builder that owns this list. Types
	// missing from the catalogue keep their authored brick and use no draw.
	for (std::size_t i = 0; i < bricks.size(); ++i) {
		LevelBrick* const old = bricks[i].Get();
		if (old == nullptr || !CanChangeLevelBrickType(old->GetLevelBrickType())) {
			continue;
		}
		const std::string* const model = GetLevelBrick(old->GetLevelBrickType(), m_GlobalLehmerRandom);
		// If the model cannot be instantiated the old brick stays, though its draw has been used,
		// so the following bricks still get the same picks.
		if (LevelBrick* const fresh = model != nullptr ? InstantiateLevelBrick(*model) : nullptr) {
			builder->ReplaceBrick(old, fresh);
		}
	}
}

void ProceduralLevelCreator::AddRandomInLevelBricks() {
	LevelBuilder* const builder = m_LevelBuilder.Get();
	if (builder == nullptr) {
		return;
	}
	for (const Engine::Handle<LevelBrick>& handle : builder->LevelBricks()) {
		if (LevelBrick* const brick = handle.Get()) {
			brick->Flip(&m_GlobalLehmerRandom);
		}
	}
}

void ProceduralLevelCreator::GetStackingBricks() {
	// The lists are rebuilt from scratch for each level, so no handle from the previous one is
	// counted. The second list is the subset that SetStackingBricksCount may fill.
	m_StackingBricks.clear();
	m_StackingBricksCanAdd.clear();
	LevelBuilder* const builder = m_LevelBuilder.Get();
	if (builder == nullptr) {
		return;
	}
	for (const Engine::Handle<LevelBrick>& handle : builder->LevelBricks()) {
		const LevelBrick* const brick = handle.Get();
		if (brick == nullptr) {
			continue;
		}
		for (BaseStackingBrick* const stacking : brick->sceneObject().GetComponents<BaseStackingBrick>()) {
			m_StackingBricks.emplace_back(stacking);
			if (stacking->CanAddStickman()) {
				m_StackingBricksCanAdd.emplace_back(stacking);
			}
		}
	}
}

// Spreads what is left of the target, after the bricks whose count cannot be removed, over the
// bricks that accept more. When there are none, it returns before any draw.
void ProceduralLevelCreator::SetStackingBricksCount() {
	const int m = static_cast<int>(m_StackingBricksCanAdd.size());
	if (m == 0) {
		return;
	}
	int sum = 0;
	for (const Engine::Handle<BaseStackingBrick>& handle : m_StackingBricks) {
		const BaseStackingBrick* const stacking = handle.Get();
		if (stacking != nullptr && !stacking->CanRemoveStickman()) {
			sum += stacking->GetCount();
		}
	}
	const int diff = m_TargetStackingCount - sum;
	// The fixed bricks already meet or exceed the target, so no count is written.
	if (diff <= 0) {
		Debug::LogWarning("[ProceduralLevelCreator] Need to remove stacking");
		return;
	}
	// There is not enough for one each, so the first brick takes it all: with 3 left and 5 bricks
	// it gets 3, and the others keep the count they had. No draw is made here.
	if (diff < m) {
		if (BaseStackingBrick* const first = m_StackingBricksCanAdd.front().Get()) {
			first->SetCount(diff);
		}
		return;
	}
	// One randomly chosen brick takes the remainder so that the sum is exact. With 17 left and 5
	// bricks, q is 3 and r is 2: one brick gets 5 and four get 3, which makes 17.
	const int q = diff / m;
	const int r = diff - q * m;
	const int b = m_GlobalLehmerRandom.Range(0, m);
	for (int i = 0; i < m; ++i) {
		if (BaseStackingBrick* const stacking = m_StackingBricksCanAdd[static_cast<std::size_t>(i)].Get()) {
			stacking->SetCount(i == b ? q + r : q);
		}
	}
}

void ProceduralLevelCreator::SetRandomObjects() {
	LevelBuilder* const builder = m_LevelBuilder.Get();
	if (builder == nullptr) {
		return;
	}
	for (const Engine::Handle<LevelBrick>& handle : builder->LevelBricks()) {
		const LevelBrick* const brick = handle.Get();
		if (RandomObjectsEnabler* const enabler =
		        brick != nullptr ? brick->sceneObject().GetComponent<RandomObjectsEnabler>() : nullptr) {
			enabler->Randomize(m_GlobalLehmerRandom);
		}
	}
}

// Inserts one key brick when the level manager reports a key level. The catalogue entry and the
// positions are both checked before anything is drawn or instantiated.
void ProceduralLevelCreator::CheckAddKeyInLevel() {
	LevelBuilder* const builder = m_LevelBuilder.Get();
	LevelManager* const levelManager = LevelManager::Instance();
	if (builder == nullptr || levelManager == nullptr || !levelManager->InKeyLevel(true)) {
		return;
	}
	const BrickData* const entry = FindBrickData(LevelBrickType::Key);
	if (entry == nullptr || entry->m_Bricks.empty()) {
		LogCannotMake("a key level needs a key brick model in the catalogue, no key brick is inserted");
		return;
	}
	if (m_KeyPositionsInLevel.empty()) {
		LogCannotMake("a key level needs key positions, no key brick is inserted");
		return;
	}
	// The checks above ensure a model is found, so the pointer is dereferenced untested. The key
	// generator is used in a fixed order: model, position, then flip.
	const std::string* const model = GetLevelBrick(LevelBrickType::Key, m_KeyLehmerRandom);
	LevelBrick* const brick = InstantiateLevelBrick(*model);
	const int pick = m_KeyLehmerRandom.Range(0, static_cast<int>(m_KeyPositionsInLevel.size()));
	const float position = static_cast<float>(m_KeyPositionsInLevel[static_cast<std::size_t>(pick)]);
	// Single precision in this order, halves to the even neighbour: every stored level depends on it.
	const float exact = (position / 100.0f) * static_cast<float>(builder->LevelBricks().size());
	// At position 50, 5 bricks give 2.5 and index 2, while 7 bricks give 3.5 and index 4. Position
	// 100 gives the brick count itself, one past the last index.
	const int index = static_cast<int>(std::nearbyint(exact));
	if (brick == nullptr) {
		return;
	}
	// The flip pass over the list has already run, so the inserted brick is flipped here. Stacking
	// counts were set earlier too, so nothing on this brick was included in them.
	brick->Flip(&m_KeyLehmerRandom);
	builder->InsertLevelBrick(brick, index);
}
} // namespace Mirrowick::Brenk

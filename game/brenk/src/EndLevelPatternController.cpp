/*
 * Assembles one section of the end-of-level track and extends the track as the train advances.
 * Initialiaze swaps the looping and multiplier bricks for the models of this pattern's number,
 * rebuilds the path and numbers the multiplier pads. When a wagon reaches the next-pattern
 * trigger, another pattern is placed after the following one, so the track stays ahead of the
 * train. The running pad count is shared by the patterns through EndLevelPatternManager. Missing
 * content is logged and that step skipped.
 */
#include "game/brenk/EndLevelPatternController.h"

#include "game/brenk/TrainLink.h"

#include "game/brenk/EndLevelPatternManager.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/Library.h"
#include "game/brenk/LockBehavior.h"
#include "game/brenk/MultiplierPartController.h"
#include "game/brenk/MultiplierPlatform.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundations/core/Debug.h"

#include <algorithm>

namespace Mirrowick::Brenk {
void EndLevelPatternController::Initialiaze(const int32_t id) {
	// Set first, because the model choice and the lock both read it. The remaining order matters
	// too: bricks are swapped before they are placed, and the end position is read after
	// placement.
	m_LevelPatternIndex = id;
	InstantiateNewLooping();
	InstantiateNewMultiplierContainer();
	RebuildPathAndLevel();
	UpdateMultipliersValue();
	SetBrickLenghtValue();
}

void EndLevelPatternController::InstantiateNewLooping() {
	const Library* const library = Library::Instance();
	if (library == nullptr) {
		AuthoringError("no Library to take the looping models from");
		return;
	}
	static_cast<void>(ReplaceBrickOfType(LevelBrickType::Looping, library->m_LoopingList, "m_LoopingList"));
}

void EndLevelPatternController::InstantiateNewMultiplierContainer() {
	const Library* const library = Library::Instance();
	if (library == nullptr) {
		AuthoringError("no Library to take the multiplier container models from");
		return;
	}
	LevelBrick* const container = ReplaceBrickOfType(LevelBrickType::MultiplierContainer,
	                                                 library->m_MultiplierContainerList, "m_MultiplierContainerList");
	if (container == nullptr) {
		return;
	}
	MultiplierPlatform* const platform = container->GetComponentInChildren<MultiplierPlatform>(true);
	// Stored even when null, so UpdateMultipliersValue cannot work on the platform of a replaced
	// container.
	m_MultiplierPlatform = platform;
	if (platform == nullptr) {
		AuthoringError("the multiplier container " + container->name() + " has no MultiplierPlatform");
	}
	if (LockBehavior* const lock = container->GetComponentInChildren<LockBehavior>(true)) {
		lock->Initialize(m_LevelPatternIndex);
	} else {
		AuthoringError("the multiplier container " + container->name() + " has no LockBehavior");
	}
}

void EndLevelPatternController::RebuildPathAndLevel() {
	if (LevelBuilder* const builder = m_LevelBuilder.Get()) {
		// Bricks are placed before the path is built, so the path follows their new positions.
		builder->PlaceBricks();
		builder->BuildPath();
	}
}

void EndLevelPatternController::UpdateMultipliersValue() {
	const MultiplierPlatform* const platform = m_MultiplierPlatform.Get();
	EndLevelPatternManager* const manager = EndLevelPatternManager::Instance();
	if (platform == nullptr || manager == nullptr) {
		return;
	}
	const MultiplierPlatform::PadPairs& pairs = platform->m_MultiplierControllers;
	if (pairs.empty()) {
		AuthoringError("the platform " + platform->name() + " has no pad pairs");
		return;
	}
	for (std::size_t i = 0; i < pairs.size(); ++i) {
		if (MultiplierPartController* const pair = pairs[i].Get()) {
			// Pad numbers continue across patterns: if the first platform has 5 pairs they get 0
			// to 4, and the next platform starts at 5.
			pair->ChangeMultiplierVisuals(*platform, static_cast<int32_t>(i) + manager->m_MultiplierInstantiated);
		}
	}
	// Advances by the full list size, so an empty slot still uses up its number and later pairs
	// keep their places.
	manager->m_MultiplierInstantiated += static_cast<int32_t>(pairs.size());
}

void EndLevelPatternController::SetBrickLenghtValue() {
	LevelBrick* const patternBrick = m_EndLevelPatternBrick.Get();
	LevelBuilder* const builder = m_LevelBuilder.Get();
	if (patternBrick != nullptr && builder != nullptr) {
		// Copies the builder's end position to the brick standing for the whole pattern, which
		// needs it after the swap has changed the contents.
		patternBrick->SetEndBrickPosition(builder->GetEndBrickPosition());
	}
}

int EndLevelPatternController::GetBrickIndex(const LevelBrickType type) {
	LevelBuilder* const builder = m_LevelBuilder.Get();
	if (builder == nullptr) {
		return -1;
	}
	const LevelBuilder::BrickList& bricks = builder->LevelBricks();
	for (std::size_t i = 0; i < bricks.size(); ++i) {
		// The first live brick of the type wins; dead handles are passed over but still count
		// towards the index.
		if (const LevelBrick* const brick = bricks[i].Get(); brick != nullptr && brick->GetLevelBrickType() == type) {
			return static_cast<int>(i);
		}
	}
	return -1;
}

// Expects a live builder and a valid index, as ReplaceBrickOfType has established through
// GetBrickIndex.
void EndLevelPatternController::DestroyAndRemoveBrickFromList(const int index) {
	LevelBuilder::BrickList& bricks = m_LevelBuilder.Get()->LevelBricks();
	if (LevelBrick* const old = bricks[static_cast<std::size_t>(index)].Get()) {
		// The parent is remembered before the brick goes, because ReplaceWithNewBrick puts the new
		// copy under it.
		m_TempTransform = old->transform().parent();
		Engine::Object::Destroy(&old->sceneObject());
	}
	bricks.erase(bricks.begin() + index);
}

EndLevelPatternController::LevelBrick* EndLevelPatternController::ReplaceWithNewBrick(const int index,
                                                                                      const std::string& model) {
	Engine::SceneObject* const copy = Engine::Object::Instantiate(model, m_TempTransform.Get());
	LevelBrick* const brick = copy != nullptr ? copy->GetComponent<LevelBrick>() : nullptr;
	if (brick == nullptr) {
		AuthoringError("the model " + model + " builds no brick");
		// A copy without a LevelBrick is destroyed so that no stray object stays in the level.
		if (copy != nullptr) {
			Engine::Object::Destroy(copy);
		}
		return nullptr;
	}
	// Inserted at the index of the removed brick, which keeps the order of the track.
	m_LevelBuilder.Get()->InsertLevelBrick(brick, index);
	return brick;
}

Engine::Vector3 EndLevelPatternController::GetEndBrickPosition() {
	const LevelBuilder* const builder = m_LevelBuilder.Get();
	// Adds the pattern's own offset to the builder's end position, giving a point in the parent's
	// space. A new pattern under the same parent can use it directly as its local position.
	return transform().localPosition() + (builder != nullptr ? builder->GetEndBrickPosition() : Engine::Vector3{});
}

void EndLevelPatternController::InstantiateNextPattern() {
	EndLevelPatternController* const next = m_NextPatternController.Get();
	const Library* const library = Library::Instance();
	if (next == nullptr || library == nullptr) {
		AuthoringError("no next pattern or no Library to repeat the pattern after it");
		return;
	}
	// The new pattern starts where the following one ends, not where this one does.
	const Engine::Vector3 position = next->GetEndBrickPosition();
	Engine::SceneObject* const copy = Engine::Object::Instantiate(library->EndLevelPatternRepeat, transform().parent());
	EndLevelPatternController* const repeated =
	    copy != nullptr ? copy->GetComponent<EndLevelPatternController>() : nullptr;
	if (repeated == nullptr) {
		AuthoringError("the repeated pattern " + library->EndLevelPatternRepeat + " has no EndLevelPatternController");
		if (copy != nullptr) {
			Engine::Object::Destroy(copy);
		}
		return;
	}
	// This pattern is n and the following one n + 1, so the new one is n + 2: pattern 0 creates
	// pattern 2.
	repeated->Initialiaze(m_LevelPatternIndex + 2);
	repeated->transform().SetLocalPosition(position);
	// Extends the chain, so that the following pattern can in turn create one after its successor.
	next->m_NextPatternController = repeated;
}

void EndLevelPatternController::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_LevelBuilder);
	map.Remap(m_EndLevelPatternBrick);
	map.Remap(m_NextPatternController);
	TrainLink::RemapTrigger(map, m_TriggerInstantiateNextPattern);
	map.Remap(m_MultiplierPlatform);
	TrainLink::RemapTrigger(map, m_FxTrigger);
	// Taken by reference so that the handles in the list itself are redirected, not copies of
	// them.
	for (Engine::Handle<Engine::ParticleSystem>& effect : m_FXToPlay) {
		map.Remap(effect);
	}
	map.Remap(m_TempTransform);
}

void EndLevelPatternController::Awake() {
	TrainLink& train = TrainLink::Current();
	// Two separate triggers: one extends the track, the other plays the effects. Both
	// subscriptions are kept in members.
	m_NextPatternTriggerEnter = train.SubscribeWagonEnter(m_TriggerInstantiateNextPattern,
	                                                      [this](WagonModel*) { OnNextPatternTriggerReached(); });
	m_FxTriggerEnter = train.SubscribeWagonEnter(m_FxTrigger, [this](WagonModel*) { PlayEffects(); });
}

void EndLevelPatternController::OnNextPatternTriggerReached() {
	// Reaching the trigger of pattern 0 ends the stacking count with the current number of
	// passengers; later patterns skip this and only extend the track.
	if (m_LevelPatternIndex == 0) {
		if (LevelManager* const levels = LevelManager::Instance()) {
			levels->EndStackingCount(TrainLink::Current().GetPassengerCount());
		}
	}
	InstantiateNextPattern();
}

void EndLevelPatternController::PlayEffects() {
	// Effects whose handle no longer resolves are skipped and the rest still play.
	for (const Engine::Handle<Engine::ParticleSystem>& effect : m_FXToPlay) {
		if (Engine::ParticleSystem* const played = effect.Get()) {
			played->Play();
		}
	}
}

std::string EndLevelPatternController::ModelOfNumber(const std::vector<std::string>& models,
                                                     const char* const listName) const {
	if (models.empty()) {
		AuthoringError(std::string("the Library's ") + listName + " is empty");
		return {};
	}
	const int32_t last = static_cast<int32_t>(models.size()) - 1;
	// Patterns past the end of the list reuse the last model: with 3 models, pattern 5 takes index
	// 2. The empty list was handled above, since clamp needs last to be at least 0.
	return models[static_cast<std::size_t>(std::clamp(m_LevelPatternIndex, 0, last))];
}

EndLevelPatternController::LevelBrick*
EndLevelPatternController::ReplaceBrickOfType(const LevelBrickType type, const std::vector<std::string>& models,
                                              const char* const listName) {
	const int index = GetBrickIndex(type);
	// A pattern without a brick of this type is left as it is, with no error logged.
	if (index < 0) {
		return nullptr;
	}
	// Chosen before the old brick is destroyed, so an empty model list leaves the existing brick
	// in place.
	const std::string model = ModelOfNumber(models, listName);
	if (model.empty()) {
		return nullptr;
	}
	// Removal comes first because it records the parent and frees the index that the new brick
	// takes. If the model then builds no brick, the list stays one shorter and null is returned.
	DestroyAndRemoveBrickFromList(index);
	return ReplaceWithNewBrick(index, model);
}

void EndLevelPatternController::AuthoringError(const std::string& what) const {
	Debug::LogErrorCat("[EndLevelPatternController] ", name(), ": ", what, ", step skipped");
}
} // namespace Mirrowick::Brenk

#pragma once

#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBrickType.h"
#include "game_template/track_bricks/LevelBuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
class MultiplierPlatform;
class WagonModel;
class WagonTrigger;

/// One end pattern of the run-out: a looping brick and a multiplier container, chosen by the pattern's number from
/// the Library's models, laid by the pattern's own builder. Reaching it makes the pattern after next.
class EndLevelPatternController : public Engine::Behaviour {
public:
	using LevelBrick = Quennel::Programming::ProceduralGeneration::LevelBrick;
	using LevelBrickType = Quennel::Programming::ProceduralGeneration::LevelBrickType;
	using LevelBuilder = Quennel::Programming::ProceduralGeneration::LevelBuilder;

	Engine::Handle<LevelBuilder> m_LevelBuilder;
	/// The brick that stands for the whole pattern in the run-out's builder.
	Engine::Handle<LevelBrick> m_EndLevelPatternBrick;
	Engine::Handle<EndLevelPatternController> m_NextPatternController;
	Engine::Handle<WagonTrigger> m_TriggerInstantiateNextPattern;
	Engine::Handle<MultiplierPlatform> m_MultiplierPlatform;
	int32_t m_LevelPatternIndex = 0;
	Engine::Handle<WagonTrigger> m_FxTrigger;
	std::vector<Engine::Handle<Engine::ParticleSystem>> m_FXToPlay;
	Engine::Handle<Engine::Transform> m_TempTransform;

	/// Numbers the pattern id, replaces its looping and container by the models of that number, lays its bricks,
	/// numbers its pads after those made so far and sets the whole-pattern brick's length. An authoring error (no
	/// model, a container without platform or lock, a platform without pad pairs) logs one error naming the pattern
	/// and skips that step.
	void Initialiaze(int32_t id);
	void InstantiateNewLooping();
	void InstantiateNewMultiplierContainer();
	void RebuildPathAndLevel();
	void UpdateMultipliersValue();
	void SetBrickLenghtValue();
	/// The first index of type in the pattern builder's bricks; -1 when none.
	[[nodiscard]] int GetBrickIndex(LevelBrickType type);
	/// Keeps the brick's parent in m_TempTransform, destroys its object (end of frame) and takes it off the list.
	void DestroyAndRemoveBrickFromList(int index);
	/// A copy of the template model under m_TempTransform, inserted at index; null (with an error) when the model
	/// builds no brick.
	LevelBrick* ReplaceWithNewBrick(int index, const std::string& model);
	/// The pattern's local position plus the plain sum of its builder's brick end offsets.
	[[nodiscard]] Engine::Vector3 GetEndBrickPosition();
	/// A copy of the Library's repeated pattern after the next one, numbered this + 2, linked after it.
	void InstantiateNextPattern();
	void SetNextEndPattern(EndLevelPatternController& controller) { m_NextPatternController = &controller; }

	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	/// Subscribes to the next-pattern and the effects triggers.
	void Awake() override;

private:
	/// Pattern 0 records the passengers on board as the run-out begins; then the pattern after next is made.
	void OnNextPatternTriggerReached();
	/// Every listed particle system plays, in list order.
	void PlayEffects();
	/// The model of this pattern's number in models, clamped to the list; empty (with an error) for no model.
	[[nodiscard]] std::string ModelOfNumber(const std::vector<std::string>& models, const char* listName) const;
	[[nodiscard]] LevelBrick* ReplaceBrickOfType(LevelBrickType type, const std::vector<std::string>& models,
	                                             const char* listName);
	void AuthoringError(const std::string& what) const;

	Engine::ComponentSubscription m_NextPatternTriggerEnter;
	Engine::ComponentSubscription m_FxTriggerEnter;
};
} // namespace Mirrowick::Brenk

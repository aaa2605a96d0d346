/*
 * Turns on the confetti and reports the finish whenever a collider belonging to a runner enters.
 * Repeated entries add nothing: the confetti is already active and the runner acts only on its
 * first finish.
 */
#include "game_template/runner/FinishLineBehaviour.h"

#include "game_template/runner/RunnerBehaviour.h"

#include "engine/core/CloneMap.h"

namespace Quennel::RunnerTemplate {
void FinishLineBehaviour::OnTriggerEnter(Engine::Collider& other) {
	if (RunnerBehaviour* const runner = other.GetComponentInParent<RunnerBehaviour>()) {
		AnimationWin(*runner);
	}
}

void FinishLineBehaviour::AnimationWin(RunnerBehaviour& runner) {
	if (Engine::SceneObject* const confetti = FX_Confettis.Get()) {
		confetti->SetActive(true);
	}
	runner.FinishLineReached();
}

void FinishLineBehaviour::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(FX_Confettis);
}
} // namespace Quennel::RunnerTemplate

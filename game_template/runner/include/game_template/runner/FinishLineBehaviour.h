#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace Quennel::RunnerTemplate {
class RunnerBehaviour;

/// The finish trigger: a runner entering it sets off the confetti and reaches the finish.
class FinishLineBehaviour : public Engine::Behaviour {
public:
	/// The arrival of runner: the confetti, then its FinishLineReached.
	void AnimationWin(RunnerBehaviour& runner);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::SceneObject> FX_Confettis;

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
};
} // namespace Quennel::RunnerTemplate

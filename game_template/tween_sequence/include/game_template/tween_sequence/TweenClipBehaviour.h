#pragma once

#include "game_template/tween_sequence/TweenClipParameters.h"

#include "engine/animation/SequenceClipBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Quennel::TweenSequence {
/// One played tween clip: applies the initial values when the graph starts, starts its tween when the clip begins
/// and pauses it when the sequence pauses inside the clip. Errors are logged and start no tween.
class TweenClipBehaviour : public Engine::SequenceClipBehaviour, public TweenClipParameters {
public:
	Engine::Handle<Engine::SceneObject> m_AffectedTransform;
	Engine::Handle<Engine::SceneObject> m_TargetTransformParameter;
	Engine::Handle<Engine::SceneObject> m_InitialTransformParameter;
	Engine::Tween m_ActiveTween;

	void OnGraphStart() override;
	void OnClipBegin(const Engine::SequenceFrame& frame) override;
	void OnClipPause(const Engine::SequenceFrame& frame) override;
	/// Forgets the tween without stopping it.
	void KillAndResetTween() { m_ActiveTween = Engine::Tween(); }

private:
	[[nodiscard]] Engine::SceneObject* Affected() const;
	void ApplyInitialAtStart(Engine::SceneObject& object) const;
	[[nodiscard]] Engine::Tween Build(Engine::SceneObject& object, float duration) const;
	[[nodiscard]] Engine::Tween BuildColor(Engine::SceneObject& object, float duration) const;
};
} // namespace Quennel::TweenSequence

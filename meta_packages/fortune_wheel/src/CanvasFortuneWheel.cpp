/*
 * Showing and hiding are the same wait on two different animators; nothing here starts an
 * animator.
 */
#include "meta_packages/fortune_wheel/CanvasFortuneWheel.h"

#include "toolkit/tween_animators/TweenAnimator.h"

#include "engine/core/CloneMap.h"

namespace Tarvo::FortuneWheel {
Engine::Routine CanvasFortuneWheel::_Show() {
	return WaitFor(m_ShowTween);
}

Engine::Routine CanvasFortuneWheel::_Hide() {
	return WaitFor(m_HideTween);
}

// The handle is taken by value because a coroutine can outlive the call that made it, and a
// reference parameter could then dangle.
Engine::Routine CanvasFortuneWheel::WaitFor(const Engine::Handle<TweenAnimators::TweenAnimator> animator) {
	if (TweenAnimators::TweenAnimator* const tween = animator.Get()) {
		co_await tween->WaitForCompletion();
	} else {
		co_await Engine::Wait::NextFrame();
	}
}

void CanvasFortuneWheel::RemapReferences(const Engine::CloneMap& map) {
	BaseCanvas::RemapReferences(map);
	map.Remap(m_ShowTween);
	map.Remap(m_HideTween);
}
} // namespace Tarvo::FortuneWheel

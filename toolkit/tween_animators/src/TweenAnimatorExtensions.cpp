/*
 * Finds animators by name on an object or its hierarchy, and waits until a group of them has
 * finished. Both lookups share one search and differ only in the list they pass to it.
 */
#include "toolkit/tween_animators/TweenAnimatorExtensions.h"

#include "toolkit/tween_animators/TweenAnimator.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Tarvo::TweenAnimators {
namespace {
TweenAnimator* FirstNamed(const std::vector<TweenAnimator*>& animators, const std::string_view name) {
	const auto found = std::find_if(animators.begin(), animators.end(),
	                                [name](const TweenAnimator* animator) { return animator->TweenName() == name; });
	return found != animators.end() ? *found : nullptr;
}

// Skips destroyed animators and those with a negative loop count, which would never let the wait
// end. An empty collection gives false, so the wait then finishes at once.
bool AnyFinitePlaying(const std::vector<Engine::Handle<TweenAnimator>>& animators) {
	return std::any_of(animators.begin(), animators.end(), [](const Engine::Handle<TweenAnimator>& animator) {
		const TweenAnimator* live = animator.Get();
		return live != nullptr && live->LoopCount() >= 0 && live->IsPlaying();
	});
}
} // namespace

TweenAnimator* TweenAnimatorExtensions::GetTweenAnimator(const Engine::SceneObject& object,
                                                         const std::string_view name) {
	return FirstNamed(object.GetComponents<TweenAnimator>(), name);
}

TweenAnimator* TweenAnimatorExtensions::GetTweenAnimatorInChildren(const Engine::SceneObject& object,
                                                                   const std::string_view name) {
	return FirstNamed(object.GetComponentsInChildren<TweenAnimator>(), name);
}

// The list is taken by value because the routine outlives the call and reads it again after each
// frame.
Engine::Routine TweenAnimatorExtensions::WaitForCompletion(const std::vector<Engine::Handle<TweenAnimator>> animators) {
	while (AnyFinitePlaying(animators)) {
		co_await Engine::Wait::NextFrame();
	}
}
} // namespace Tarvo::TweenAnimators

#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Tarvo::TweenAnimators {
class TweenAnimator;

/// Lookups of tween animators by name, and waiting for several at once.
class TweenAnimatorExtensions {
public:
	/// The first animator on the object itself, in component order, whose name is exactly name; null when none.
	[[nodiscard]] static TweenAnimator* GetTweenAnimator(const Engine::SceneObject& object, std::string_view name);
	/// The same over the object and its active descendants, in the engine's order.
	[[nodiscard]] static TweenAnimator* GetTweenAnimatorInChildren(const Engine::SceneObject& object,
	                                                               std::string_view name);
	/// A routine that waits, a frame at a time, while any live animator of the collection with a loop count of 0 or
	/// more is playing; animators that loop forever never hold it.
	[[nodiscard]] static Engine::Routine WaitForCompletion(std::vector<Engine::Handle<TweenAnimator>> animators);
};
} // namespace Tarvo::TweenAnimators

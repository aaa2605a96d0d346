#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/math/AnimationCurve.h"

#include <optional>
#include <stdexcept>
#include <typeinfo>

namespace Tarvo::EngineExtensions {
class AnimationExtensions {
public:
	/// Puts every parameter of the kind (all when none) back to its default, in index order; a trigger is set when
	/// its default is true and reset otherwise.
	static void Reset(Engine::Animator& animator,
	                  std::optional<Engine::AnimatorControllerParameterType> kind = std::nullopt);
	/// The time of the last key; throws std::out_of_range for a curve without keys.
	[[nodiscard]] static float GetDuration(const Engine::AnimationCurve& curve);
	/// The curve mirrored in time; throws std::out_of_range for a curve without keys.
	[[nodiscard]] static Engine::AnimationCurve Reverse(const Engine::AnimationCurve& curve);
	/// The first state behaviour whose exact type is T (subclasses are skipped); throws std::logic_error
	/// "Sequence contains no matching element" when there is none.
	template <typename T> [[nodiscard]] static T& GetBehaviour(const Engine::Animator& animator) {
		for (Engine::AnimatorStateBehaviour* behaviour : animator.GetBehaviours()) {
			if (typeid(*behaviour) == typeid(T)) {
				return static_cast<T&>(*behaviour);
			}
		}
		throw std::logic_error("Sequence contains no matching element");
	}
};
} // namespace Tarvo::EngineExtensions

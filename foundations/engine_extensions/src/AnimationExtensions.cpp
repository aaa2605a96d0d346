/*
 * Puts animator parameters back to their declared defaults, and measures and mirrors animation
 * curves. Reverse takes its mirroring time from GetDuration, so a curve without keys makes both of
 * them throw.
 */
#include "foundations/engine_extensions/AnimationExtensions.h"

#include <vector>

namespace Tarvo::EngineExtensions {
void AnimationExtensions::Reset(Engine::Animator& animator,
                                const std::optional<Engine::AnimatorControllerParameterType> kind) {
	using Type = Engine::AnimatorControllerParameterType;
	for (const Engine::AnimatorControllerParameter& parameter : animator.parameters()) {
		// Without a kind nothing is filtered out, and parameters of every type are reset.
		if (kind && parameter.type != *kind) {
			continue;
		}
		switch (parameter.type) {
		case Type::Float: animator.SetFloat(parameter.name, parameter.defaultFloat); break;
		case Type::Int: animator.SetInteger(parameter.name, parameter.defaultInt); break;
		case Type::Bool: animator.SetBool(parameter.name, parameter.defaultBool); break;
		// A trigger holds no value to assign, so its default is applied by setting or resetting
		// it.
		case Type::Trigger:
			if (parameter.defaultBool) {
				animator.SetTrigger(parameter.name);
			} else {
				animator.ResetTrigger(parameter.name);
			}
			break;
		}
	}
}

float AnimationExtensions::GetDuration(const Engine::AnimationCurve& curve) {
	if (curve.Keys().empty()) {
		throw std::out_of_range("curve has no keys");
	}
	// The time of the last key, not the span between the first and the last: keys at 1 and 3 give
	// 3.
	return curve.Keys().back().Time;
}

Engine::AnimationCurve AnimationExtensions::Reverse(const Engine::AnimationCurve& curve) {
	const float duration = GetDuration(curve);
	std::vector<Engine::Keyframe> keys;
	for (const Engine::Keyframe& key : curve.Keys()) {
		Engine::Keyframe mirrored = key;
		// With a duration of 3, a key at time 1 moves to 2.
		mirrored.Time = duration - key.Time;
		// Time now runs the other way, so the tangent that left the key arrives at it and its
		// slope changes sign. The weights below swap sides too but keep their sign.
		mirrored.InTangent = -key.OutTangent;
		mirrored.OutTangent = -key.InTangent;
		mirrored.InWeight = key.OutWeight;
		mirrored.OutWeight = key.InWeight;
		keys.push_back(mirrored);
	}
	return Engine::AnimationCurve(keys);
}
} // namespace Tarvo::EngineExtensions

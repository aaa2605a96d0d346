#pragma once

#include <string>

namespace Engine {
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// One named parameter of an animator, with the defaults it starts from (a trigger's default is its bool).
struct AnimatorControllerParameter {
	std::string name;
	AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
	float defaultFloat = 0.0f;
	int defaultInt = 0;
	bool defaultBool = false;
};
} // namespace Engine

/*
 * Supplies a gradient that runs from white at 0 to black at 1, with alpha held at 1.
 */
#include "toolkit/tween_animators/TweenAnimatorSettings.h"

namespace Tarvo::TweenAnimators {
Engine::Gradient TweenAnimatorSettings::DefaultGradient() {
	Engine::Gradient gradient;
	gradient.SetKeys({{Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f}, {Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), 1.0f}},
	                 {{1.0f, 0.0f}, {1.0f, 1.0f}});
	return gradient;
}
} // namespace Tarvo::TweenAnimators

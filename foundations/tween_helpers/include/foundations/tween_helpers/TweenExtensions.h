#pragma once

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathTrack.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "foundations/tween_helpers/TweenScreenDirection.h"

#include <vector>

namespace Engine {
class Graphic;
class RectTransform;
class Shadow;
class SpriteRenderer;
} // namespace Engine

namespace Tarvo::TweenHelpers {
/// Ready-made tweens of UI rectangles and colours. Every tween has its rectangle, graphic or shadow as target.
class TweenExtensions {
public:
	/// Slides out through the edge; once complete the object is inactive and back at its on-screen place. Throws
	/// std::invalid_argument when no canvas is at or above the rectangle.
	static Engine::Tween MoveOutOfScreen(Engine::RectTransform& rect, TweenScreenDirection direction, float duration,
	                                     bool snapping = false);
	/// Slides in from beyond the edge to the current anchored position, activating the object when it starts.
	/// Throws as MoveOutOfScreen.
	static Engine::Tween MoveInScreen(Engine::RectTransform& rect, TweenScreenDirection direction, float duration,
	                                  bool snapping = false);
	/// As MoveInScreen, but the off-screen place is taken when the sequence starts; move receives the move tween.
	static Engine::Sequence MoveInScreenForSequence(Engine::RectTransform& rect, TweenScreenDirection direction,
	                                                float duration, Engine::Tween& move, bool snapping = false);
	/// The anchored position that puts the rectangle just outside its canvas beyond the edge. Throws
	/// std::invalid_argument when no canvas is at or above the rectangle.
	[[nodiscard]] static Engine::Vector3 GetOutOfScreenAnchoredPosition(const Engine::RectTransform& rect,
	                                                                    TweenScreenDirection direction);
	/// The direction back towards the screen; zero for a value outside the enumeration.
	[[nodiscard]] static Engine::Vector2 GetVector2(TweenScreenDirection direction);
	/// Moves the anchored position along waypoints (their z is dropped); resolution is raised to at least 1.
	static Engine::Tween AnchorPath(Engine::RectTransform& rect, std::vector<Engine::Vector3> waypoints, float duration,
	                                Engine::PathType pathType = Engine::PathType::Linear, int resolution = 10);
	/// Colours the graphic along the gradient over duration seconds; a duration of 0 shows the gradient's end.
	static Engine::Tween GradientTween(Engine::Graphic& graphic, const Engine::Gradient& gradient, float duration);
	/// The same for a sprite's colour.
	static Engine::Tween GradientTween(Engine::SpriteRenderer& sprite, const Engine::Gradient& gradient,
	                                   float duration);
	/// Blends the shadow from its colour at the call to color; the blend stays within the two colours.
	static Engine::Tween ShadowColorTween(Engine::Shadow& shadow, const Engine::Color& color, float duration);
};
} // namespace Tarvo::TweenHelpers

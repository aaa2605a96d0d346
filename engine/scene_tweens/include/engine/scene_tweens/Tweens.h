#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathTrack.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Engine {
class UIGroup;
class Graphic;
class Image;
class Material;
class Object;
class RectTransform;
class Shadow;
class SpriteRenderer;
class Transform;

enum class Axis { X = 0, Y = 1, Z = 2 };
/// Fast turns the shortest way to the end rotation; FastBeyond360 runs through the Euler angles as given, so 360
/// turns once.
enum class RotateMode { Fast = 0, FastBeyond360 = 1 };

/// Tweens of scene objects on the engine's tween manager. Each tween has its object as target: it is killed, without
/// touching the object, once the object is destroyed, and Kill(object) ends it at once. Durations are in seconds;
/// with snapping, positions are rounded to whole units.
class Tweens {
public:
	/// The target record for object, so other tweens can join its kills.
	[[nodiscard]] static TweenTarget TargetOf(const Object& object);
	/// Kills the tweens whose target is object (for a scene object also its transform and components); with complete
	/// each first jumps to its end. Returns how many.
	static int Kill(const Object& object, bool complete = false);
	/// Whether a live tween (playing or paused) has object as target (for a scene object also its transform and
	/// components).
	[[nodiscard]] static bool IsTweening(const Object& object);
	/// The target record for a material: alive while anything still holds the material.
	[[nodiscard]] static TweenTarget TargetOf(const std::shared_ptr<Material>& material);
	/// Kills the tweens whose target is material; with complete each first jumps to its end. Returns how many.
	static int Kill(const Material& material, bool complete = false);

	static Tween Move(Transform& transform, const Vector3& to, float seconds, bool snapping = false);
	static Tween MoveAxis(Transform& transform, Axis axis, float to, float seconds, bool snapping = false);
	static Tween LocalMove(Transform& transform, const Vector3& to, float seconds, bool snapping = false);
	static Tween LocalMoveAxis(Transform& transform, Axis axis, float to, float seconds, bool snapping = false);
	/// Moves the anchored position of a UI rectangle.
	static Tween AnchorMove(RectTransform& rect, const Vector2& to, float seconds, bool snapping = false);
	static Tween AnchorMove3D(RectTransform& rect, const Vector3& to, float seconds, bool snapping = false);

	/// Turns the world rotation to the Euler angles (degrees).
	static Tween Rotate(Transform& transform, const Vector3& to, float seconds, RotateMode mode = RotateMode::Fast);
	static Tween LocalRotate(Transform& transform, const Vector3& to, float seconds,
	                         RotateMode mode = RotateMode::Fast);
	/// Turns by the Euler angles (degrees) about the world axes, adding to whatever else turns the object meanwhile.
	static Tween BlendableRotateBy(Transform& transform, const Vector3& by, float seconds);
	static Tween Scale(Transform& transform, const Vector3& to, float seconds);
	static Tween Scale(Transform& transform, float to, float seconds);

	static Tween Color(Graphic& graphic, const Engine::Color& to, float seconds);
	/// Tweens the alpha alone.
	static Tween Fade(Graphic& graphic, float to, float seconds);
	static Tween Fade(UIGroup& group, float to, float seconds);
	static Tween FillAmount(Image& image, float to, float seconds);
	static Tween ShadowColor(Shadow& shadow, const Engine::Color& to, float seconds);
	/// Tints the sprite renderer.
	static Tween Color(SpriteRenderer& sprite, const Engine::Color& to, float seconds);
	static Tween Fade(SpriteRenderer& sprite, float to, float seconds);
	/// Tweens the material's _Color; the tween holds the material only weakly and ends once nothing else holds it.
	/// A null material gives a tween that does nothing.
	static Tween Color(const std::shared_ptr<Material>& material, const Engine::Color& to, float seconds);

	/// Moves to end in a straight line while hopping count times, each hop power units above the line.
	static Tween Jump(Transform& transform, const Vector3& end, float power, int count, float seconds);
	/// As Jump, in the parent's coordinates: the local position moves to end and hops along the parent's up.
	static Tween LocalJump(Transform& transform, const Vector3& end, float power, int count, float seconds);
	/// Shakes the local position by punch and back, vibrato swings, each elasticity times the one before
	/// (0 to 1); ends where it started.
	static Tween PunchPosition(Transform& transform, const Vector3& punch, float seconds, int vibrato = 10,
	                           float elasticity = 1.0f);
	static Tween PunchScale(Transform& transform, const Vector3& punch, float seconds, int vibrato = 10,
	                        float elasticity = 1.0f);
	/// Punches the local Euler angles (degrees).
	static Tween PunchRotation(Transform& transform, const Vector3& punch, float seconds, int vibrato = 10,
	                           float elasticity = 1.0f);

	/// Shakes the local scale around its value at the start: vibrato shakes a second, each up to strength in a
	/// direction turned from the opposite of the previous one by at most randomness degrees (0 to 180), shrinking to
	/// nothing over the time with fadeOut; ends where it started. Directions come from the engine's shared generator.
	static Tween ShakeScale(Transform& transform, float seconds, float strength = 1.0f, int vibrato = 10,
	                        float randomness = 90.0f, bool fadeOut = true);

	/// Moves the world position along waypoints (the current position comes first).
	static Tween Path(Transform& transform, std::vector<Vector3> waypoints, float seconds,
	                  PathType type = PathType::Linear, int resolution = 10);
	static Tween LocalPath(Transform& transform, std::vector<Vector3> waypoints, float seconds,
	                       PathType type = PathType::Linear, int resolution = 10);
};
} // namespace Engine

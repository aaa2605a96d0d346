/*
 * Builds tweens for scene objects by pairing a read step, which fetches the start value, with a
 * write step, which stores each new value, and handing the pair to the default TweenManager. Plain
 * property tweens pass through Value, where the manager interpolates towards a fixed end.
 * Rotations, jumps, punches and shakes pass through Custom, whose write step works the value out
 * from the start and the eased amount. The steps look their object up again on each call, through
 * a handle or, for materials, a weak pointer, and skip the write once it is gone. Tweens are also
 * tagged with a key from TargetOf, and Kill and IsTweening search by that same key, so both sides
 * must build it alike.
 */
#include "engine/scene_tweens/Tweens.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UIGroup.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace Engine {
namespace {
// A track whose start is read by capture and whose value is written from the start and the eased amount (loops
// added for incremental loops).
template <typename Start, typename Capture, typename Write> class CustomTrack final : public ITweenTrack {
public:
	CustomTrack(Capture capture, Write write) : m_Capture(std::move(capture)), m_Write(std::move(write)) {}
	// The start is read in this call and not in the constructor, so a change made to the object
	// between the two is picked up.
	void CaptureStart() override { m_Start = m_Capture(); }
	// In an incremental loop the loop index joins the eased amount: loop 2 at 0.25 passes 2.25, so
	// the motion carries on from where the last loop ended. Write steps therefore have to cope
	// with amounts above 1, either by running on past the end or by clamping.
	void Apply(const float eased, const int loop, const bool incremental) override {
		m_Write(m_Start, incremental ? static_cast<float>(loop) + eased : eased);
	}

private:
	Capture m_Capture;
	Write m_Write;
	// Holds only the default of Start until CaptureStart has run, so Apply depends on that call
	// coming first.
	Start m_Start{};
};

// Start appears in none of the parameters, so callers must name it, as in Custom<Vector3>. Both
// steps are moved into the track, and the track's ownership passes to the manager.
template <typename Start, typename Capture, typename Write>
Tween Custom(const Object& target, float seconds, Capture capture, Write write) {
	Tween tween = TweenManager::Default().Add(
	    std::make_unique<CustomTrack<Start, Capture, Write>>(std::move(capture), std::move(write)), seconds);
	// The track itself knows nothing of the object; this target is what lets Kill find the tween
	// and lets the tween end with the object.
	tween.SetTarget(Tweens::TargetOf(target));
	return tween;
}

// A value of T on the component, read and written through its handle: a destroyed component is never touched.
template <typename T, typename C, typename Read, typename Write>
Tween Value(C& component, const T& to, float seconds, Read read, Write write) {
	// Both steps outlive this call, so they keep a handle and not the reference passed in.
	const Handle<C> handle(component);
	Tween tween = TweenManager::Default().To<T>(
	    [handle, read] {
		    const C* live = handle.Get();
		    // The read has to return something even when the component is gone; the default value
		    // does no harm, since the write step then has nothing to write to.
		    return live != nullptr ? read(*live) : T{};
	    },
	    [handle, write](const T& value) {
		    if (C* live = handle.Get()) {
			    write(*live, value);
		    }
	    },
	    to, seconds);
	tween.SetTarget(Tweens::TargetOf(component));
	return tween;
}

// Halves round away from zero, as std::round does: 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Snapped(const Vector3& value, const bool snapping) {
	return snapping ? Vector3{std::round(value.x), std::round(value.y), std::round(value.z)} : value;
}

// The vector is taken by copy, so the caller's own stays as it was. The conditional picks one
// component as the place to assign to; anything but X and Y means z.
Vector3 WithAxis(Vector3 value, const Axis axis, const float component) {
	(axis == Axis::X ? value.x : axis == Axis::Y ? value.y : value.z) = component;
	return value;
}

float AxisOf(const Vector3& value, const Axis axis) {
	return axis == Axis::X ? value.x : axis == Axis::Y ? value.y : value.z;
}

// Both modes share one read and one write step, with local choosing the accessors. They differ in
// what is interpolated: from no rotation to (0, 360, 0), FastBeyond360 stands at 180 degrees
// half-way, while Fast sees an end equal to the start and does not turn.
Tween Rotation(Transform& transform, const Vector3& to, float seconds, RotateMode mode, bool local) {
	const Handle<Transform> handle(transform);
	const auto read = [handle, local] {
		const Transform* live = handle.Get();
		return live == nullptr ? Quaternion::identity : local ? live->localRotation() : live->rotation();
	};
	const auto write = [handle, local](const Quaternion& value) {
		if (Transform* live = handle.Get()) {
			local ? live->SetLocalRotation(value) : live->SetRotation(value);
		}
	};
	if (mode == RotateMode::FastBeyond360) {
		// Runs through the angles as given: the start is the current rotation's Euler angles.
		return Custom<Vector3>(
		    transform, seconds, [read] { return read().eulerAngles(); },
		    [write, to](const Vector3& start, const float amount) {
			    // The angles are interpolated before the quaternion is built, which is what keeps
			    // whole turns. The amount is not clamped: from 0 to 90 degrees, an incremental
			    // loop at 1.5 gives 135.
			    write(Quaternion::Euler(start + (to - start) * amount));
		    });
	}
	// A quaternion holds an orientation and no count of turns, so 370 degrees about one axis ends
	// at the same place as 10.
	const Quaternion end = Quaternion::Euler(to);
	return Custom<Quaternion>(transform, seconds, read, [write, end](const Quaternion& start, const float amount) {
		// The unclamped form lets amounts past 1, from incremental loops or an overshooting ease,
		// turn beyond the end.
		write(Quaternion::SlerpUnclamped(start, end, amount));
	});
}

// The shake of a punch at fraction t of its time: vibrato swings, each elasticity times the one before, back to 0.
float PunchWave(const float t, const int vibrato, const float elasticity) {
	// A vibrato of 0 or less counts as one swing; with 0 swings the sine below would stay 0 and
	// nothing would move.
	const float swings = static_cast<float>(std::max(vibrato, 1));
	// Two decays multiply: elasticity per swing, and a straight fall to 0 at t = 1. With vibrato 2
	// and elasticity 0.5, t = 0.25 is the middle of the first swing and gives 0.707 * 0.75 = 0.53;
	// t = 0.75 is the middle of the second and gives 0.354 * 0.25 = 0.09, which the sine turns
	// negative.
	const float decay = std::pow(std::clamp(elasticity, 0.0f, 1.0f), t * swings) * (1.0f - t);
	return std::sin(t * swings * std::numbers::pi_v<float>) * decay;
}

// Shared by the position, scale and rotation punches, which differ only in the property that read
// and write touch. Each write adds the wave to the captured start and not to the current value, so
// offsets do not pile up from frame to frame.
template <typename Read, typename Write>
Tween Punch(Transform& transform, const Vector3& punch, float seconds, int vibrato, float elasticity, Read read,
            Write write) {
	const Handle<Transform> handle(transform);
	Tween tween = Custom<Vector3>(
	    transform, seconds,
	    [handle, read] {
		    const Transform* live = handle.Get();
		    return live != nullptr ? read(*live) : Vector3{};
	    },
	    [handle, write, punch, vibrato, elasticity](const Vector3& start, const float amount) {
		    if (Transform* live = handle.Get()) {
			    // The clamp keeps the wave inside its own time: from amount 1 on it is 0 and the
			    // start value is written.
			    write(*live, start + punch * PunchWave(std::clamp(amount, 0.0f, 1.0f), vibrato, elasticity));
		    }
	    });
	// The wave carries its own shape over plain time, so the amount has to run evenly; another
	// ease would stretch some swings and squeeze others.
	tween.SetEase(Ease::Linear);
	return tween;
}

// Draws points in a cube and keeps those inside the unit ball, because scaling every cube point to
// length 1 would favour the corners. About half the draws are kept, so the count of numbers taken
// from the shared generator varies. Very short vectors are dropped as well, since dividing by
// their length would be inexact or a division by zero.
Vector3 RandomDirection() {
	for (;;) {
		// Inside braces the three calls run from left to right, so x, y and z take the generator's
		// numbers in a fixed order and a seed repeats the same direction.
		const Vector3 candidate{SharedRandom::Range(-1.0f, 1.0f), SharedRandom::Range(-1.0f, 1.0f),
		                        SharedRandom::Range(-1.0f, 1.0f)};
		const float length = candidate.magnitude();
		if (length > 0.01f && length <= 1.0f) {
			return candidate / length;
		}
	}
}

// The offsets a shake passes through, one per shake, the last one none.
std::vector<Vector3> ShakeOffsets(const float seconds, const float strength, const int vibrato, const float randomness,
                                  const bool fadeOut) {
	// Rounded to the nearest whole shake: vibrato 10 over 0.25 s is 2.5, which becomes 3. With a
	// count of 1 the loop below does not run and the only offset is zero, so the shake has no
	// visible movement.
	const int count = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * seconds)));
	const float turn = std::clamp(randomness, 0.0f, 180.0f);
	std::vector<Vector3> offsets;
	Vector3 direction = RandomDirection();
	for (int i = 0; i + 1 < count; ++i) {
		if (i > 0) {
			// Turned about an axis across the previous direction, so the shake swings back and forth.
			Vector3 axis = Vector3::Cross(direction, RandomDirection());
			// A random direction nearly parallel to the previous one gives a cross product too
			// short to name an axis, so the up vector is used in its place.
			if (axis.magnitude() < 0.01f) {
				axis = Vector3::Cross(direction, Vector3::up);
			}
			// The reversed direction is turned by up to turn degrees either way. As the axis is
			// perpendicular to it, the angle drawn is the full angle away from straight back; with
			// randomness 0 the direction simply flips. Normalising stops rounding errors from
			// building up over many shakes.
			direction =
			    (Quaternion::AngleAxis(SharedRandom::Range(-turn, turn), axis.normalized()) * -direction).normalized();
		}
		// With a count of 10 the factors run 1, 8/9, 7/9 down to 1/9, and the zero offset added
		// after the loop is the next step. The divisor cannot be 0, as the loop body needs a count
		// of at least 2.
		const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
		offsets.push_back(direction * (strength * fade));
	}
	// This last offset brings the value back to its start, with or without fading.
	offsets.push_back(Vector3::zero);
	return offsets;
}

// Treats the offsets as the corners of a path starting at zero and moves evenly between them. With
// 10 offsets, amount 0.25 gives 2.5: half-way from offsets[1] to offsets[2]. The list must not be
// empty, or size() - 1 would wrap round; ShakeOffsets returns at least one entry.
Vector3 ShakeAt(const std::vector<Vector3>& offsets, const float amount) {
	const float along = std::clamp(amount, 0.0f, 1.0f) * static_cast<float>(offsets.size());
	// At amount 1 the product equals the size, one past the last entry; the limit keeps the last
	// index, and part then becomes 1, which lands on the final offset.
	const std::size_t index = std::min(static_cast<std::size_t>(along), offsets.size() - 1);
	const Vector3 from = index == 0 ? Vector3::zero : offsets[index - 1];
	const float part = std::min(along - static_cast<float>(index), 1.0f);
	return from + (offsets[index] - from) * part;
}

// World and local paths differ only in the accessors chosen by local; PathTrack receives the
// waypoints, the type and the resolution and works out the points between.
Tween PathOf(Transform& transform, std::vector<Vector3> waypoints, float seconds, PathType type, int resolution,
             bool local) {
	const Handle<Transform> handle(transform);
	auto track = std::make_unique<PathTrack>(
	    [handle, local] {
		    const Transform* live = handle.Get();
		    return live == nullptr ? Vector3{} : local ? live->localPosition() : live->position();
	    },
	    [handle, local](const Vector3& value) {
		    if (Transform* live = handle.Get()) {
			    local ? live->SetLocalPosition(value) : live->SetPosition(value);
		    }
	    },
	    std::move(waypoints), type, resolution);
	Tween tween = TweenManager::Default().Add(std::move(track), seconds);
	tween.SetTarget(Tweens::TargetOf(transform));
	return tween;
}
} // namespace

TweenTarget Tweens::TargetOf(const Object& object) {
	const std::uint32_t slot = object.HandleSlot();
	const std::uint32_t generation = object.HandleGeneration();
	// The generation fills the high 32 bits and the slot the low 32: generation 2 in slot 5 gives
	// 2 * 2^32 + 5. The check captures the two numbers and no reference, so it can still be asked
	// after the object is gone, and a later object in the same slot has another generation and so
	// another key.
	return {(static_cast<std::uint64_t>(generation) << 32) | slot,
	        [slot, generation] { return Detail::ResolveObject(slot, generation) != nullptr; }};
}

// Each component is a target with a key of its own, so the object's own key is not enough and the
// counts are summed. Given a component instead of a scene object, the cast fails and only that
// component's tweens end.
int Tweens::Kill(const Object& object, const bool complete) {
	int killed = TweenManager::Default().KillTarget(TargetOf(object).Key, complete);
	// A scene object's tweens run on its transform and components.
	if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) {
		for (std::size_t i = 0; i < sceneObject->componentCount(); ++i) {
			killed += TweenManager::Default().KillTarget(TargetOf(sceneObject->GetComponentAt(i)).Key, complete);
		}
	}
	return killed;
}

// Looks under the same keys as Kill, but stops at the first match; a change to which keys one of
// them visits belongs in the other too.
bool Tweens::IsTweening(const Object& object) {
	const TweenManager& manager = TweenManager::Default();
	if (manager.IsTweeningTarget(TargetOf(object).Key)) {
		return true;
	}
	if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) {
		for (std::size_t i = 0; i < sceneObject->componentCount(); ++i) {
			if (manager.IsTweeningTarget(TargetOf(sceneObject->GetComponentAt(i)).Key)) {
				return true;
			}
		}
	}
	return false;
}

namespace {
// Object keys hold a slot's generation in the high word, which reaches bit 63 only after two billion reuses of one
// slot; material keys set that bit so the two do not meet.
constexpr std::uint64_t MATERIAL_KEY_BIT = std::uint64_t{1} << 63;
// The key comes from the asset id, so two materials with equal colours but different ids are
// separate targets.
std::uint64_t MaterialKey(const Material& material) {
	return MATERIAL_KEY_BIT | material.AssetId();
}
} // namespace

TweenTarget Tweens::TargetOf(const std::shared_ptr<Material>& material) {
	if (material == nullptr) {
		// A check that answers false from the start marks the target as already gone, so no
		// material needs to be dereferenced for a key.
		return {MATERIAL_KEY_BIT, [] { return false; }};
	}
	// A shared pointer here would keep the material alive through its own tween, and the check
	// would then hold for as long as the tween did.
	const std::weak_ptr<Material> weak = material;
	return {MaterialKey(*material), [weak] { return !weak.expired(); }};
}

int Tweens::Kill(const Material& material, const bool complete) {
	return TweenManager::Default().KillTarget(MaterialKey(material), complete);
}

Tween Tweens::Move(Transform& transform, const Vector3& to, float seconds, bool snapping) {
	return Value<Vector3>(
	    transform, to, seconds, [](const Transform& t) { return t.position(); },
	    [snapping](Transform& t, const Vector3& v) { t.SetPosition(Snapped(v, snapping)); });
}

// Only one number is tweened. The write fetches the current position afresh and replaces one
// component, so a tween on X and another on Y can run together without undoing each other.
// Snapping rounds this axis alone.
Tween Tweens::MoveAxis(Transform& transform, Axis axis, float to, float seconds, bool snapping) {
	return Value<float>(
	    transform, to, seconds, [axis](const Transform& t) { return AxisOf(t.position(), axis); },
	    [axis, snapping](Transform& t, const float& v) {
		    t.SetPosition(WithAxis(t.position(), axis, snapping ? std::round(v) : v));
	    });
}

Tween Tweens::LocalMove(Transform& transform, const Vector3& to, float seconds, bool snapping) {
	return Value<Vector3>(
	    transform, to, seconds, [](const Transform& t) { return t.localPosition(); },
	    [snapping](Transform& t, const Vector3& v) { t.SetLocalPosition(Snapped(v, snapping)); });
}

Tween Tweens::LocalMoveAxis(Transform& transform, Axis axis, float to, float seconds, bool snapping) {
	return Value<float>(
	    transform, to, seconds, [axis](const Transform& t) { return AxisOf(t.localPosition(), axis); },
	    [axis, snapping](Transform& t, const float& v) {
		    t.SetLocalPosition(WithAxis(t.localPosition(), axis, snapping ? std::round(v) : v));
	    });
}

Tween Tweens::AnchorMove(RectTransform& rect, const Vector2& to, float seconds, bool snapping) {
	// The Vector2 is widened to a Vector3 so that Snapped can serve here too, then cut back to two
	// components.
	return Value<Vector2>(
	    rect, to, seconds, [](const RectTransform& r) { return r.anchoredPosition(); },
	    [snapping](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(Vector2(Snapped(v, snapping))); });
}

Tween Tweens::AnchorMove3D(RectTransform& rect, const Vector3& to, float seconds, bool snapping) {
	return Value<Vector3>(
	    rect, to, seconds, [](const RectTransform& r) { return r.anchoredPosition3D(); },
	    [snapping](RectTransform& r, const Vector3& v) { r.SetAnchoredPosition3D(Snapped(v, snapping)); });
}

Tween Tweens::Rotate(Transform& transform, const Vector3& to, float seconds, RotateMode mode) {
	return Rotation(transform, to, seconds, mode, false);
}

Tween Tweens::LocalRotate(Transform& transform, const Vector3& to, float seconds, RotateMode mode) {
	return Rotation(transform, to, seconds, mode, true);
}

Tween Tweens::BlendableRotateBy(Transform& transform, const Vector3& by, float seconds) {
	const Handle<Transform> handle(transform);
	// Each write turns by the change since the previous write only, so other tweens' turns stay in.
	auto applied = std::make_shared<float>(0.0f); // shared by the start and write steps of this one tween
	// The capture step returns 0 as a formality, since the write ignores the start; its real work
	// is to reset the shared amount, so that a fresh start counts its turns from nothing again.
	return Custom<float>(
	    transform, seconds, [applied] { return *applied = 0.0f; },
	    [handle, by, applied](const float&, const float amount) {
		    if (Transform* live = handle.Get()) {
			    // Undoes the turn reached so far and applies the new one. For 90 degrees about Y,
			    // going from amount 0.25 to 0.5 is 45 after undoing 22.5, a step of 22.5 degrees.
			    const Quaternion step =
			        Quaternion::Euler(by * amount) * Quaternion::Inverse(Quaternion::Euler(by * *applied));
			    // Multiplying on the left turns about the world axes; on the right it would turn
			    // about the object's own.
			    live->SetRotation(step * live->rotation());
			    *applied = amount;
		    }
	    });
}

Tween Tweens::Scale(Transform& transform, const Vector3& to, float seconds) {
	return Value<Vector3>(
	    transform, to, seconds, [](const Transform& t) { return t.localScale(); },
	    [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

Tween Tweens::Scale(Transform& transform, float to, float seconds) {
	return Scale(transform, Vector3{to, to, to}, seconds);
}

namespace {
// Graphics and sprite renderers both carry a tint read by color() and written by SetColor.
template <typename Tinted> Tween Tint(Tinted& target, const Engine::Color& to, float seconds) {
	return Value<Engine::Color>(
	    target, to, seconds, [](const Tinted& t) { return t.color(); },
	    [](Tinted& t, const Engine::Color& v) { t.SetColor(v); });
}

// Each write reads the whole colour again and replaces only the alpha, so red, green and blue set
// meanwhile by a Color tween survive. The alpha belongs to whichever tween writes last in a frame.
template <typename Tinted> Tween FadeTint(Tinted& target, float to, float seconds) {
	return Value<float>(
	    target, to, seconds, [](const Tinted& t) { return t.color().a; },
	    [](Tinted& t, const float& v) {
		    Engine::Color color = t.color();
		    color.a = v;
		    t.SetColor(color);
	    });
}
} // namespace

Tween Tweens::Color(Graphic& graphic, const Engine::Color& to, float seconds) {
	return Tint(graphic, to, seconds);
}

Tween Tweens::Fade(Graphic& graphic, float to, float seconds) {
	return FadeTint(graphic, to, seconds);
}

Tween Tweens::Fade(UIGroup& group, float to, float seconds) {
	return Value<float>(
	    group, to, seconds, [](const UIGroup& g) { return g.alpha(); },
	    [](UIGroup& g, const float& v) { g.SetAlpha(v); });
}

Tween Tweens::FillAmount(Image& image, float to, float seconds) {
	return Value<float>(
	    image, to, seconds, [](const Image& i) { return i.fillAmount(); },
	    [](Image& i, const float& v) { i.SetFillAmount(v); });
}

Tween Tweens::ShadowColor(Shadow& shadow, const Engine::Color& to, float seconds) {
	return Value<Engine::Color>(
	    shadow, to, seconds, [](const Shadow& s) { return s.effectColor(); },
	    [](Shadow& s, const Engine::Color& v) { s.SetEffectColor(v); });
}

Tween Tweens::Color(SpriteRenderer& sprite, const Engine::Color& to, float seconds) {
	return Tint(sprite, to, seconds);
}

Tween Tweens::Fade(SpriteRenderer& sprite, float to, float seconds) {
	return FadeTint(sprite, to, seconds);
}

// Materials are held by shared pointers and not by scene handles, so Value does not fit and the
// same pattern is spelled out with a weak pointer. Locking it keeps the material alive for the
// length of one read or write.
Tween Tweens::Color(const std::shared_ptr<Material>& material, const Engine::Color& to, float seconds) {
	const std::weak_ptr<Material> weak = material;
	Tween tween = TweenManager::Default().To<Engine::Color>(
	    [weak] {
		    const std::shared_ptr<Material> live = weak.lock();
		    return live != nullptr ? live->color() : Engine::Color{};
	    },
	    [weak](const Engine::Color& value) {
		    if (const std::shared_ptr<Material> live = weak.lock()) {
			    live->SetColor(value);
		    }
	    },
	    to, seconds);
	tween.SetTarget(TargetOf(material));
	return tween;
}

namespace {
// A straight move from the start to end with count hops of height power above it (along the axis's Y).
Vector3 JumpPoint(const Vector3& start, const Vector3& end, const float power, const float hops, const float amount) {
	const float t = std::clamp(amount, 0.0f, 1.0f);
	// The fraction of the current hop: with 3 hops, t = 0.5 gives 1.5, so the second hop is half
	// done.
	const float hop = t * hops - std::floor(t * hops);
	// The parabola 4h(1 - h) is 0 at both ends of a hop and 1 in its middle, so the peak is
	// exactly power. The explicit 0 at the end makes the landing independent of rounding in the
	// product above.
	const float lift = t >= 1.0f ? 0.0f : power * 4.0f * hop * (1.0f - hop);
	return start + (end - start) * amount + Vector3{0.0f, lift, 0.0f};
}

// The jump of the world position, or of the local one in the parent's coordinates.
Tween JumpIn(Transform& transform, const Vector3& end, const float power, const int count, const float seconds,
             const bool local) {
	const Handle<Transform> handle(transform);
	// A count of 0 or less still makes one hop.
	const float hops = static_cast<float>(std::max(count, 1));
	return Custom<Vector3>(
	    transform, seconds,
	    [handle, local] {
		    const Transform* live = handle.Get();
		    if (live == nullptr) {
			    return Vector3{};
		    }
		    return local ? live->localPosition() : live->position();
	    },
	    [handle, end, power, hops, local](const Vector3& start, const float amount) {
		    if (Transform* live = handle.Get()) {
			    const Vector3 point = JumpPoint(start, end, power, hops, amount);
			    local ? live->SetLocalPosition(point) : live->SetPosition(point);
		    }
	    });
}
} // namespace

Tween Tweens::Jump(Transform& transform, const Vector3& end, float power, int count, float seconds) {
	return JumpIn(transform, end, power, count, seconds, false);
}

Tween Tweens::LocalJump(Transform& transform, const Vector3& end, float power, int count, float seconds) {
	return JumpIn(transform, end, power, count, seconds, true);
}

Tween Tweens::PunchPosition(Transform& transform, const Vector3& punch, float seconds, int vibrato, float elasticity) {
	return Punch(
	    transform, punch, seconds, vibrato, elasticity, [](const Transform& t) { return t.localPosition(); },
	    [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

Tween Tweens::PunchScale(Transform& transform, const Vector3& punch, float seconds, int vibrato, float elasticity) {
	return Punch(
	    transform, punch, seconds, vibrato, elasticity, [](const Transform& t) { return t.localScale(); },
	    [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

// The punch is added to the three captured Euler angles, each on its own, and the last write puts
// those same angles back.
Tween Tweens::PunchRotation(Transform& transform, const Vector3& punch, float seconds, int vibrato, float elasticity) {
	return Punch(
	    transform, punch, seconds, vibrato, elasticity, [](const Transform& t) { return t.localEulerAngles(); },
	    [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); });
}

Tween Tweens::ShakeScale(Transform& transform, const float seconds, const float strength, const int vibrato,
                         const float randomness, const bool fadeOut) {
	const Handle<Transform> handle(transform);
	// The whole shake is drawn here, once, when the tween is made. Later frames take nothing from
	// the shared generator, and a looping tween repeats the same offsets.
	std::vector<Vector3> offsets = ShakeOffsets(seconds, strength, vibrato, randomness, fadeOut);
	Tween tween = Custom<Vector3>(
	    transform, seconds,
	    [handle] {
		    const Transform* live = handle.Get();
		    return live != nullptr ? live->localScale() : Vector3{};
	    },
	    [handle, offsets = std::move(offsets)](const Vector3& start, const float amount) {
		    if (Transform* live = handle.Get()) {
			    live->SetLocalScale(start + ShakeAt(offsets, amount));
		    }
	    });
	// Keeps the shakes evenly spaced in time, as each offset owns an equal share of the amount.
	tween.SetEase(Ease::Linear);
	return tween;
}

Tween Tweens::Path(Transform& transform, std::vector<Vector3> waypoints, float seconds, PathType type, int resolution) {
	return PathOf(transform, std::move(waypoints), seconds, type, resolution, false);
}

Tween Tweens::LocalPath(Transform& transform, std::vector<Vector3> waypoints, float seconds, PathType type,
                        int resolution) {
	return PathOf(transform, std::move(waypoints), seconds, type, resolution, true);
}
} // namespace Engine

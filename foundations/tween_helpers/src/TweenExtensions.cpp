/*
 * Builds slides, paths and colour blends whose callbacks hold handles and do nothing once their
 * object is gone. The slides share one calculation of the off-screen place: MoveOutOfScreen and
 * MoveInScreen run it at the call, the sequence when it starts playing. The colour tweens share
 * FractionTween, which turns a running float into a fraction of the duration for a setter.
 */
#include "foundations/tween_helpers/TweenExtensions.h"

#include "engine/render/SpriteRenderer.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvo::TweenHelpers {
namespace {
using Engine::Handle;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// The handle is copied into the callback and resolved only when that runs, since the tween
// outlives this call.
std::function<void()> Activate(const Handle<RectTransform>& handle) {
	return [handle] {
		if (RectTransform* rect = handle.Get()) {
			rect->sceneObject().SetActive(true);
		}
	};
}

// A float tween from 0 to duration whose value, as a fraction of duration, goes to apply.
template <typename Apply> Engine::Tween FractionTween(const Engine::Object& target, float duration, Apply apply) {
	// With a linear ease the value is the elapsed time: 0.1 of 0.4 s gives 0.25. A duration of 0
	// passes 1, the end state, and avoids dividing by zero. An overshooting ease can push the
	// fraction outside 0 to 1, so apply must cope with that.
	Engine::Tween tween = Engine::TweenManager::Default().To<float>(
	    [] { return 0.0f; },
	    [duration, apply](const float& value) { apply(duration > 0.0f ? value / duration : 1.0f); }, duration,
	    duration);
	tween.SetTarget(Engine::Tweens::TargetOf(target));
	return tween;
}

template <typename C> Engine::Tween ColorAlongGradient(C& component, const Engine::Gradient& gradient, float duration) {
	const Handle<C> handle(component);
	// The gradient is captured by value, so the caller's own may go out of scope while the tween
	// runs.
	return FractionTween(component, duration, [handle, gradient](const float fraction) {
		if (C* live = handle.Get()) {
			live->SetColor(gradient.Evaluate(fraction));
		}
	});
}
} // namespace

Vector2 TweenExtensions::GetVector2(const TweenScreenDirection direction) {
	switch (direction) {
	case TweenScreenDirection::Left: return {1.0f, 0.0f};
	case TweenScreenDirection::Right: return {-1.0f, 0.0f};
	case TweenScreenDirection::Up: return {0.0f, -1.0f};
	case TweenScreenDirection::Down: return {0.0f, 1.0f};
	}
	// Reached by a number cast to the enumeration. The zero vector makes the off-screen
	// calculation keep the present position.
	return {0.0f, 0.0f};
}

Vector3 TweenExtensions::GetOutOfScreenAnchoredPosition(const RectTransform& rect,
                                                        const TweenScreenDirection direction) {
	const Engine::Canvas* canvas = rect.GetComponentInParent<Engine::Canvas>(true);
	if (canvas == nullptr) {
		throw std::invalid_argument("[TweenExtensions] No canvas at or above " + rect.sceneObject().name());
	}
	const RectTransform& canvasRect = canvas->rectTransform();
	const Vector3 canvasScale = canvasRect.lossyScale();
	// Sizes are scaled to world units, because the calculation below works on world positions.
	const float canvasWidth = canvasRect.rect().width * canvasScale.x;
	const float canvasHeight = canvasRect.rect().height * canvasScale.y;
	// Without a camera the canvas is taken to have its lower left corner at the world origin, so
	// its centre is half its size. With one, the canvas position itself is the centre.
	const bool overlay = canvas->worldCamera() == nullptr;
	const float cx = overlay ? canvasWidth / 2.0f : canvasRect.position().x;
	const float cy = overlay ? canvasHeight / 2.0f : canvasRect.position().y;
	const Vector3 scale = rect.lossyScale();
	const float width = rect.rect().width * scale.x;
	const float height = rect.rect().height * scale.y;
	const Vector2 pivot = rect.pivot();
	const Vector2 d = GetVector2(direction);
	const Vector3 old = rect.position();
	Vector3 moved = old;
	if (d.x != 0.0f) {
		// The share of the width between the pivot and the side facing the screen. For Right, with
		// a canvas 1080 wide and a panel 200 wide with pivot 0.25, x becomes 540 + 540 + 50 =
		// 1130, which puts the panel's left side at 1080, on the border. Only x changes, so the
		// slide runs straight.
		const float f = d.x < 0.0f ? pivot.x : 1.0f - pivot.x;
		moved.x = cx - d.x * (canvasWidth / 2.0f + width * f);
	} else if (d.y != 0.0f) {
		// The same for the height: Down with a canvas 1920 high, a panel 100 high and pivot 0.5
		// gives 960 - 960 - 50 = -50, so the top side lies at 0.
		const float g = d.y < 0.0f ? pivot.y : 1.0f - pivot.y;
		moved.y = cy - d.y * (canvasHeight / 2.0f + height * g);
	}
	// The world point is turned into anchored coordinates by placing the rectangle there for a moment.
	RectTransform& placed = const_cast<RectTransform&>(rect);
	placed.SetPosition(moved);
	const Vector3 anchored = placed.anchoredPosition3D();
	// Put back before returning, so a caller that reads the position next still finds the old
	// place.
	placed.SetPosition(old);
	return anchored;
}

Engine::Tween TweenExtensions::MoveOutOfScreen(RectTransform& rect, const TweenScreenDirection direction,
                                               const float duration, const bool snapping) {
	const Vector3 onScreen = rect.position();
	// Calculated before the tween is created, so a missing canvas throws without leaving a tween
	// behind.
	const Vector3 target = GetOutOfScreenAnchoredPosition(rect, direction);
	const Handle<RectTransform> handle(rect);
	Engine::Tween tween = Engine::Tweens::AnchorMove(rect, Vector2(target), duration, snapping);
	tween.OnStart(Activate(handle)).OnComplete([handle, onScreen] {
		if (RectTransform* live = handle.Get()) {
			// Hidden first, so the jump back to the on-screen place is not seen.
			live->sceneObject().SetActive(false);
			live->SetPosition(onScreen);
		}
	});
	return tween;
}

Engine::Tween TweenExtensions::MoveInScreen(RectTransform& rect, const TweenScreenDirection direction,
                                            const float duration, const bool snapping) {
	const Vector2 end = rect.anchoredPosition();
	Engine::Tween tween = Engine::Tweens::AnchorMove(rect, end, duration, snapping);
	// Without this the tween would start where the rectangle stands, which is also its end. The
	// rectangle itself is not moved here and stays in place until the tween runs.
	tween.ChangeStartValue(Vector2(GetOutOfScreenAnchoredPosition(rect, direction)));
	tween.OnStart(Activate(Handle<RectTransform>(rect)));
	return tween;
}

Engine::Sequence TweenExtensions::MoveInScreenForSequence(RectTransform& rect, const TweenScreenDirection direction,
                                                          const float duration, Engine::Tween& move,
                                                          const bool snapping) {
	const Handle<RectTransform> handle(rect);
	// The end place is fixed at the call, unlike the start. The caller gets this tween through
	// move and can still set its ease.
	move = Engine::Tweens::AnchorMove(rect, rect.anchoredPosition(), duration, snapping);
	move.OnStart(Activate(handle));
	Engine::Sequence sequence = Engine::TweenManager::Default().CreateSequence();
	// This step must come before the move, which then starts from the off-screen place.
	sequence.AppendCallback([handle, direction] {
		if (RectTransform* live = handle.Get()) {
			live->SetAnchoredPosition3D(GetOutOfScreenAnchoredPosition(*live, direction));
		}
	});
	sequence.Append(move);
	return sequence;
}

Engine::Tween TweenExtensions::AnchorPath(RectTransform& rect, std::vector<Vector3> waypoints, const float duration,
                                          const Engine::PathType pathType, const int resolution) {
	const Handle<RectTransform> handle(rect);
	// For a destroyed rectangle the getter returns zero and the setter does nothing. Both go
	// through the two-dimensional position, which is where z is dropped.
	auto track = std::make_unique<Engine::PathTrack>(
	    [handle] {
		    const RectTransform* live = handle.Get();
		    return live != nullptr ? Vector3(live->anchoredPosition()) : Vector3{};
	    },
	    [handle](const Vector3& value) {
		    if (RectTransform* live = handle.Get()) {
			    live->SetAnchoredPosition(Vector2(value));
		    }
	    },
	    std::move(waypoints), pathType, std::max(resolution, 1));
	Engine::Tween tween = Engine::TweenManager::Default().Add(std::move(track), duration);
	tween.SetTarget(Engine::Tweens::TargetOf(rect));
	return tween;
}

Engine::Tween TweenExtensions::GradientTween(Engine::Graphic& graphic, const Engine::Gradient& gradient,
                                             const float duration) {
	return ColorAlongGradient(graphic, gradient, duration);
}

Engine::Tween TweenExtensions::GradientTween(Engine::SpriteRenderer& sprite, const Engine::Gradient& gradient,
                                             const float duration) {
	return ColorAlongGradient(sprite, gradient, duration);
}

Engine::Tween TweenExtensions::ShadowColorTween(Engine::Shadow& shadow, const Engine::Color& color,
                                                const float duration) {
	const Handle<Engine::Shadow> handle(shadow);
	// Read once here, so a later change of the shadow's colour does not shift the start of the
	// blend.
	const Engine::Color original = shadow.effectColor();
	return FractionTween(shadow, duration, [handle, original, color](const float fraction) {
		if (Engine::Shadow* live = handle.Get()) {
			// An overshooting ease may give a fraction such as 1.1; the clamp turns it into 1, the
			// target colour.
			live->SetEffectColor(Engine::Color::Lerp(original, color, std::clamp(fraction, 0.0f, 1.0f)));
		}
	});
}
} // namespace Tarvo::TweenHelpers

/*
 * Wraps the slides of TweenExtensions and the engine's scale tween with fixed durations and eases.
 * Each preset creates its tween, sets the ease on it and returns it, so the caller can still chain
 * further settings. The scale presets form a pair: one leaves the object inactive at scale 0, the
 * other starts from there.
 */
#include "foundations/tween_helpers/TweenPresets.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundations/tween_helpers/TweenExtensions.h"

namespace Tarvo::TweenHelpers {
namespace {
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float SCALE_DOWN_SECONDS = 0.3f;
constexpr float SCALE_UP_SECONDS = 0.6f;
} // namespace

Engine::Tween TweenPresets::Preset_MoveInScreen_OutBack(Engine::RectTransform& rect,
                                                        const TweenScreenDirection direction) {
	Engine::Tween tween = TweenExtensions::MoveInScreen(rect, direction, SLIDE_SECONDS, false);
	// This ease runs a little past the end place and then settles back onto it.
	tween.SetEase(Engine::Ease::OutBack);
	return tween;
}

Engine::Sequence TweenPresets::Preset_MoveInScreen_OutBack_ForSequence(Engine::RectTransform& rect,
                                                                       const TweenScreenDirection direction) {
	Engine::Tween move;
	Engine::Sequence sequence = TweenExtensions::MoveInScreenForSequence(rect, direction, SLIDE_SECONDS, move, false);
	// The ease goes on the inner move, which is why it is fetched through the out parameter; on
	// the sequence it would act on the timeline as a whole.
	move.SetEase(Engine::Ease::OutBack);
	return sequence;
}

Engine::Tween TweenPresets::Preset_MoveOutOfScreen_InBack(Engine::RectTransform& rect,
                                                          const TweenScreenDirection direction) {
	Engine::Tween tween = TweenExtensions::MoveOutOfScreen(rect, direction, SLIDE_SECONDS, false);
	// This ease first draws the panel slightly inwards, then sends it out.
	tween.SetEase(Engine::Ease::InBack);
	return tween;
}

Engine::Tween TweenPresets::Preset_ScaleDown_InBack(Engine::RectTransform& rect) {
	const Engine::Handle<Engine::RectTransform> handle(rect);
	Engine::Tween tween = Engine::Tweens::Scale(rect, 0.0f, SCALE_DOWN_SECONDS);
	// The scale stays at 0 after the object is hidden. Whoever shows it again must also restore
	// the scale, as Preset_ScaleUp_Elastic does.
	tween.SetEase(Engine::Ease::InBack).OnComplete([handle] {
		if (Engine::RectTransform* live = handle.Get()) {
			live->sceneObject().SetActive(false);
		}
	});
	return tween;
}

Engine::Tween TweenPresets::Preset_ScaleUp_Elastic(Engine::RectTransform& rect) {
	const Engine::Handle<Engine::RectTransform> handle(rect);
	Engine::Tween tween = Engine::Tweens::Scale(rect, 1.0f, SCALE_UP_SECONDS);
	Engine::EaseParameters spring;
	spring.Amplitude = 0.01f;
	spring.Period = 0.25f;
	// The start is fixed at 0 as well: the start value is read before the start callback zeroes the scale.
	tween.ChangeStartValue(Engine::Vector3{}).SetEase(Engine::Ease::OutElastic, spring).OnStart([handle] {
		if (Engine::RectTransform* live = handle.Get()) {
			// Zeroed before activation, so the panel does not appear at its old size.
			live->SetLocalScale(Engine::Vector3{});
			live->sceneObject().SetActive(true);
		}
	});
	return tween;
}
} // namespace Tarvo::TweenHelpers

/*
 * Tweens an image's fill amount to a target and can put the starting fill back. Build records the
 * start in m_StartFill, and Reset writes that value; both look the image up again and throw when
 * the object has none.
 */
#include "toolkit/tween_animators/TweenAnimatorFill.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/ui/Image.h"

#include <stdexcept>

namespace Tarvo::TweenAnimators {
namespace {
Engine::Image& ImageOf(const Engine::Transform& transform) {
	Engine::Image* image = transform.sceneObject().GetComponent<Engine::Image>();
	if (image == nullptr) {
		throw std::runtime_error("[TweenAnimator] Could not find an image component on object " +
		                         transform.sceneObject().name());
	}
	return *image;
}
} // namespace

TweenAnimatorFill::TweenAnimatorFill(const float startFill, const float targetFill, const float duration,
                                     const bool useStartEnd)
    : m_StartValue(startFill), m_TargetFill(targetFill), m_Duration(duration), m_UseStartEnd(useStartEnd),
      m_StartFill(useStartEnd ? startFill : 0.0f) {}

Engine::Tween TweenAnimatorFill::Build(Engine::Transform& transform) {
	Engine::Image& image = ImageOf(transform);
	// Read before the tween is made, so a later Reset returns to the fill the object had, unless a
	// start was specified.
	m_StartFill = m_UseStartEnd ? m_StartValue : image.fillAmount();
	return Engine::Tweens::FillAmount(image, m_TargetFill, m_Duration);
}

void TweenAnimatorFill::Reset(Engine::Transform& transform) {
	ImageOf(transform).SetFillAmount(m_StartFill);
}
} // namespace Tarvo::TweenAnimators

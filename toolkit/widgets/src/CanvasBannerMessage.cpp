/*
 * Slides a banner with a text into view, holds it, fades it out and puts it back at its hidden
 * height. ShowMessage prepares the label and image, and PlayTween starts the move and both fades
 * together.
 */
#include "toolkit/widgets/CanvasBannerMessage.h"

#include "engine/core/SceneObject.h"
#include "engine/scene_tweens/Tweens.h"
#include "foundations/core/Debug.h"

namespace Tarvo::Widgets {
namespace {
void SetAlpha(Engine::Graphic& graphic, const float alpha) {
	Engine::Color color = graphic.color();
	color.a = alpha;
	graphic.SetColor(color);
}
} // namespace

void CanvasBannerMessage::ShowMessage(const std::string_view text, const std::optional<float> fadeDuration) {
	Engine::Text* label = m_Text.Get();
	Engine::Image* image = m_Image.Get();
	if (label == nullptr || image == nullptr) {
		Debug::LogError("[CanvasBannerMessage] No label or image under " + sceneObject().name());
		return;
	}
	// With the reset flag a new message cuts off the running one and starts over; without it, a
	// message that arrives while the image is still animating is dropped.
	if (m_ResetAnimationOnStart) {
		ResetTween();
		ResetColor();
		ResetPosition();
	} else if (Engine::Tweens::IsTweening(image->transform()) || Engine::Tweens::IsTweening(*image)) {
		return;
	}
	label->SetText(text);
	// The previous fade left both alphas at 0, so they must be restored or the new message would
	// stay invisible.
	ResetColor();
	PlayTween(fadeDuration.value_or(m_FadeDuration));
}

void CanvasBannerMessage::ResetTween() {
	if (Engine::Image* image = m_Image.Get()) {
		// The move runs on the transform and the fade on the image itself, so each is killed
		// separately.
		Engine::Tweens::Kill(image->transform());
		Engine::Tweens::Kill(*image);
	}
	if (Engine::Text* label = m_Text.Get()) {
		Engine::Tweens::Kill(*label);
	}
}

void CanvasBannerMessage::ResetColor() {
	if (Engine::Text* label = m_Text.Get()) {
		SetAlpha(*label, 1.0f);
	}
	if (Engine::Image* image = m_Image.Get()) {
		SetAlpha(*image, 0.5f);
	}
}

void CanvasBannerMessage::ResetPosition() {
	if (Engine::Image* image = m_Image.Get()) {
		Engine::Vector3 position = image->transform().localPosition();
		position.y = HIDDEN_Y;
		image->transform().SetLocalPosition(position);
	}
}

void CanvasBannerMessage::PlayTween(const float fadeDuration) {
	Engine::Image* image = m_Image.Get();
	Engine::Text* label = m_Text.Get();
	if (image == nullptr || label == nullptr) {
		return;
	}
	Engine::Tweens::LocalMoveAxis(image->transform(), Engine::Axis::Y, 0.0f, m_MoveDuration).SetEase(m_MoveCurve);
	// The delay counts from the same start as the move: with a delay of 2 and a fade of 1, the
	// banner is gone after 3 seconds.
	Engine::Tweens::Fade(*image, 0.0f, fadeDuration).SetDelay(m_FadeDelay);
	// A handle instead of a raw this, since the banner may be destroyed before the fade completes.
	const Engine::Handle<CanvasBannerMessage> self = this;
	Engine::Tweens::Fade(*label, 0.0f, fadeDuration).SetDelay(m_FadeDelay).OnComplete([self] {
		if (CanvasBannerMessage* banner = self.Get()) {
			banner->ResetPosition();
		}
	});
}

void CanvasBannerMessage::Awake() {
	m_Text = GetComponentInChildren<Engine::Text>(true);
	m_Image = GetComponentInChildren<Engine::Image>(true);
}
} // namespace Tarvo::Widgets

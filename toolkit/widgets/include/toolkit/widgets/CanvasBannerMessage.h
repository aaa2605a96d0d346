#pragma once

#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/core/SingletonComponent.h"

#include <optional>
#include <string_view>

namespace Tarvo::Widgets {
/// A toast banner: the image slides in to local y 0, waits, and fades out with its text, then goes back to y -1600.
class CanvasBannerMessage : public Core::Singletons::SingletonComponent<CanvasBannerMessage> {
public:
	/// Where the banner waits, out of sight.
	static constexpr float HIDDEN_Y = -1600.0f;

	/// When false, a message while the banner moves or fades is ignored; when true it cuts the running one short.
	bool m_ResetAnimationOnStart = false;
	float m_MoveDuration = 0.375f;
	Engine::AnimationCurve m_MoveCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
	float m_FadeDelay = 1.0f;
	float m_FadeDuration = 0.75f;

	/// Shows text; the fade takes fadeDuration seconds, or m_FadeDuration. Without a label and an image under the
	/// object logs an error and does nothing.
	void ShowMessage(std::string_view text, std::optional<float> fadeDuration = std::nullopt);
	/// Kills the tweens of the image's transform, of the image and of the text.
	void ResetTween();
	/// Text alpha 1, image alpha 0.5.
	void ResetColor();
	/// The image back at local y -1600.
	void ResetPosition();
	void PlayTween(float fadeDuration);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;

private:
	Engine::Handle<Engine::Text> m_Text;
	Engine::Handle<Engine::Image> m_Image;
};
} // namespace Tarvo::Widgets

/*
 * Flashes an image by tinting it and driving its alpha along a curve. GlobalFlash finds an effect
 * in the scene or instantiates one, Flash fills omitted arguments from the component's own fields,
 * and both lead to one routine that waits, enables the canvas, animates and disables the canvas
 * again. The image and canvas are looked up on waking, which also switches the canvas off until a
 * flash needs it.
 */
#include "toolkit/widgets/FlashEffect.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundations/core/Debug.h"

namespace Tarvo::Widgets {
// Used when StartFlashRoutine gets a null curve. Flash passes the component's own curve when its
// caller gives none, so it does not reach this one.
const Engine::AnimationCurve& FlashEffect::CURVE_DEFAULT() {
	static const Engine::AnimationCurve s_Curve({
	    Engine::Keyframe{0.0f, 1.0f, 0.0f, -1.0f},
	    Engine::Keyframe{1.0f, 0.0f, -1.0f, 0.0f},
	});
	return s_Curve;
}

void FlashEffect::GlobalFlash(const float duration, const std::optional<Engine::Color> color,
                              const Engine::AnimationCurve* curve, const std::string& sprite) {
	static const Engine::AnimationCurve s_Fall = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
	// A fresh lookup, so a flash effect already in the scene is used rather than copied.
	FlashEffect* flash = IsCreated(true) ? Instance() : nullptr;
	if (flash == nullptr) {
		Engine::SceneObject* created = Engine::Object::Instantiate("FlashEffect");
		flash = created != nullptr ? created->GetComponent<FlashEffect>() : nullptr;
		if (flash == nullptr) {
			Debug::LogError("[Flash] No \"FlashEffect\" template with a flash effect to flash with");
			return;
		}
	}
	// No delay is passed, so the effect's own m_Delay still applies to a global flash.
	flash->Flash(duration, color.value_or(Engine::Color::white), curve != nullptr ? curve : &s_Fall, sprite);
}

void FlashEffect::StaticFlash(const float duration, const std::optional<Engine::Color> color,
                              const Engine::AnimationCurve* curve, const std::string& sprite) {
	Debug::LogWarning("[Flash] FlashEffect.StaticFlash method is deprecated, call FlashEffect.GlobalFlash instead");
	GlobalFlash(duration, color, curve, sprite);
}

void FlashEffect::Flash(const std::optional<float> duration, const std::optional<Engine::Color> color,
                        const Engine::AnimationCurve* curve, std::optional<std::string> sprite,
                        const std::optional<float> delay) {
	StartFlashRoutine(duration.value_or(m_Duration), color.value_or(m_Color),
	                  curve != nullptr ? curve : &m_AlphaAnimationCurve, sprite.value_or(m_Sprite),
	                  delay.value_or(m_Delay));
}

void FlashEffect::StartFlashRoutine(const float duration, const Engine::Color& color,
                                    const Engine::AnimationCurve* curve, const std::string& sprite, const float delay) {
	// A new flash replaces the running one; otherwise both routines would set the alpha of the
	// same image.
	StopFlashRoutine();
	m_FlashRoutine =
	    StartRoutine(FlashRoutine(duration, color, curve != nullptr ? *curve : CURVE_DEFAULT(), sprite, delay));
}

// Halts the routine where it stands. Color, alpha and canvas keep their current state, and the
// emptied handle marks that nothing runs.
void FlashEffect::StopFlashRoutine() {
	StopRoutine(m_FlashRoutine);
	m_FlashRoutine = {};
}

// The parameters are taken by value because the routine outlives the call that starts it; a
// reference to a caller's curve or string could dangle after the first wait.
Engine::Routine FlashEffect::FlashRoutine(const float duration, const Engine::Color color,
                                          const Engine::AnimationCurve curve, const std::string sprite,
                                          const float delay) {
	co_await Engine::Wait::Seconds(delay);
	// Fetched after the delay, since the image may have gone while the routine was waiting.
	Engine::Image* image = m_Image.Get();
	if (image == nullptr) {
		Debug::LogError("[Flash] No image to flash on " + sceneObject().name());
		co_return;
	}
	if (Engine::Canvas* canvas = m_Canvas.Get()) {
		canvas->SetEnabled(true);
	}
	image->SetColor(color);
	image->SetSprite(sprite);
	float clock = 0.0f;
	// A flash of no length goes straight to its end.
	while (duration > 0.0f && clock <= duration) {
		// The curve's value replaces the alpha of the requested color. With a duration of 0.5 and
		// a clock of 0.125 the curve is read at 0.25, and a straight fall from 1 to 0 gives 0.75.
		SetAlpha(curve.Evaluate(clock / duration));
		clock += Engine::Time::DeltaTime();
		co_await nullptr;
	}
	// Frame steps seldom hit the duration exactly, so the curve's end value is set here.
	SetAlpha(curve.Evaluate(1.0f));
	if (Engine::Canvas* canvas = m_Canvas.Get()) {
		canvas->SetEnabled(false);
	}
}

void FlashEffect::SetAlpha(const float alpha) {
	if (Engine::Image* image = m_Image.Get()) {
		Engine::Color color = image->color();
		color.a = alpha;
		image->SetColor(color);
	}
}

void FlashEffect::Awake() {
	m_Image = GetComponent<Engine::Image>();
	m_Canvas = GetComponent<Engine::Canvas>();
	if (Engine::Canvas* canvas = m_Canvas.Get()) {
		canvas->SetEnabled(false);
	}
}
} // namespace Tarvo::Widgets

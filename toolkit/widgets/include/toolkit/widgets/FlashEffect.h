#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundations/core/SingletonComponent.h"

#include <optional>
#include <string>

namespace Tarvo::Widgets {
/// A full-screen flash: an image on its own canvas whose alpha follows a curve. The canvas is on only while a flash
/// runs. One per scene, made from the template "FlashEffect" when a global flash finds none.
class FlashEffect : public Core::Singletons::SingletonComponent<FlashEffect> {
public:
	/// A straight fall of the alpha from 1 to 0.
	[[nodiscard]] static const Engine::AnimationCurve& CURVE_DEFAULT();

	/// Seconds.
	float m_Duration = 0.5f;
	Engine::Color m_Color = Engine::Color::white;
	Engine::AnimationCurve m_AlphaAnimationCurve = CURVE_DEFAULT();
	/// Sprite resource name; empty flashes a plain rectangle.
	std::string m_Sprite;
	/// Seconds of game time before a flash shows.
	float m_Delay = 0.0f;

	/// Flashes the scene's flash effect (looked up afresh), first made from "FlashEffect" when there is none; the
	/// colour defaults to white and the curve to a straight fall. Without the template logs an error and does nothing.
	static void GlobalFlash(float duration, std::optional<Engine::Color> color = std::nullopt,
	                        const Engine::AnimationCurve* curve = nullptr, const std::string& sprite = {});
	/// Deprecated, call GlobalFlash instead: warns, then GlobalFlash.
	static void StaticFlash(float duration, std::optional<Engine::Color> color = std::nullopt,
	                        const Engine::AnimationCurve* curve = nullptr, const std::string& sprite = {});
	/// One flash replacing the running one; absent arguments take the component's defaults. It shows from the next
	/// frame at the earliest; a duration of 0 or less ends at once on the curve's end.
	void Flash(std::optional<float> duration = std::nullopt, std::optional<Engine::Color> color = std::nullopt,
	           const Engine::AnimationCurve* curve = nullptr, std::optional<std::string> sprite = std::nullopt,
	           std::optional<float> delay = std::nullopt);
	void SimpleFlash() { Flash(); }
	void StartFlashRoutine(float duration, const Engine::Color& color, const Engine::AnimationCurve* curve,
	                       const std::string& sprite, float delay);
	void StopFlashRoutine();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;

private:
	Engine::Routine FlashRoutine(float duration, Engine::Color color, Engine::AnimationCurve curve, std::string sprite,
	                             float delay);
	void SetAlpha(float alpha);

	Engine::Handle<Engine::Image> m_Image;
	Engine::Handle<Engine::Canvas> m_Canvas;
	Engine::RoutineHandle m_FlashRoutine;
};
} // namespace Tarvo::Widgets

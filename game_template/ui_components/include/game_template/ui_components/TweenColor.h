#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Quennel::Animation::TweenWidgets {
/// Blends its object's graphic from the initial to the final colour. Armed on every enable and once more at its
/// first frame, so the first enabling restarts the blend when the second call lands.
class TweenColor : public Engine::Behaviour {
public:
	struct Settings {
		Engine::Color InitialColor{1.0f, 1.0f, 1.0f, 1.0f};
		Engine::Color FinalColor{0.0f, 0.0f, 0.0f, 1.0f};
		float Delay = 0.0f;
		float Duration = 1.0f;
	};

	void SetSettings(const Settings& settings) { m_Settings = settings; }
	[[nodiscard]] const Engine::Color& InitialColor() const { return m_Settings.InitialColor; }
	[[nodiscard]] const Engine::Color& FinalColor() const { return m_Settings.FinalColor; }
	void SetDuration(float duration) { m_Settings.Duration = duration; }
	void SetDelay(float delay) { m_Settings.Delay = delay; }
	/// Kills the graphic's colour tweens and blends from the initial to the final colour.
	void Play();
	/// Sets the graphic to startColor, then blends to endColor over the duration. Nothing without a graphic.
	void Play(const Engine::Color& startColor, const Engine::Color& endColor);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override { Arm(); }
	void Start() override { Arm(); }

private:
	void Arm();

	Settings m_Settings;
	Engine::Handle<Engine::Graphic> m_Graphic;
};
} // namespace Quennel::Animation::TweenWidgets

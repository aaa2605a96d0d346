#pragma once

#include "toolkit/widgets/FlashEffect.h"
#include "toolkit/widgets/Shaker.h"

#include "foundations/core/SingletonComponent.h"

#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"

#include <optional>
#include <string>

namespace Tarvo::Templates::Core {
/// The scene's one way to flash the screen and shake the camera: forwards to the widgets it is given.
class WidgetManager : public Tarvo::Core::Singletons::SingletonComponent<WidgetManager> {
public:
	/// FlashEffect::Flash of m_Flash with these arguments; logged and skipped without a flash widget.
	void Flash(std::optional<float> duration = std::nullopt, std::optional<Engine::Color> color = std::nullopt,
	           const Engine::AnimationCurve* curve = nullptr, std::optional<std::string> sprite = std::nullopt,
	           std::optional<float> delay = std::nullopt);
	/// Shaker::Shake of m_Shaker with these arguments; logged and skipped without a shaker.
	void Shake(std::optional<float> duration = std::nullopt, std::optional<float> strength = std::nullopt,
	           const Engine::AnimationCurve* curve = nullptr, std::optional<bool> additiveShakes = std::nullopt);
	void SetFlash(Widgets::FlashEffect* flash) { m_Flash = flash; }
	void SetShaker(Widgets::Shaker* shaker) { m_Shaker = shaker; }

	// References
	Engine::Handle<Widgets::FlashEffect> m_Flash;
	Engine::Handle<Widgets::Shaker> m_Shaker;
};
} // namespace Tarvo::Templates::Core

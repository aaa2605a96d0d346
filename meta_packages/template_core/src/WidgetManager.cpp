/*
 * Passes flash and shake requests on to the assigned effect widgets, logging a warning and doing
 * nothing when the widget's handle is empty.
 */
#include "meta_packages/template_core/WidgetManager.h"

#include "foundations/core/Debug.h"

namespace Tarvo::Templates::Core {
void WidgetManager::Flash(const std::optional<float> duration, const std::optional<Engine::Color> color,
                          const Engine::AnimationCurve* const curve, std::optional<std::string> sprite,
                          const std::optional<float> delay) {
	Widgets::FlashEffect* const flash = m_Flash.Get();
	if (flash == nullptr) {
		Debug::LogWarning("[WidgetManager] Flash skipped: no flash effect assigned");
		return;
	}
	// Unset options and a null curve go through unchanged, so no default is chosen here. The
	// sprite name is taken by value so it can be moved on.
	flash->Flash(duration, color, curve, std::move(sprite), delay);
}

void WidgetManager::Shake(const std::optional<float> duration, const std::optional<float> strength,
                          const Engine::AnimationCurve* const curve, const std::optional<bool> additiveShakes) {
	Widgets::Shaker* const shaker = m_Shaker.Get();
	if (shaker == nullptr) {
		Debug::LogWarning("[WidgetManager] Shake skipped: no shaker assigned");
		return;
	}
	// As with Flash, the handle was read for this call only, so a shaker assigned later is picked
	// up.
	shaker->Shake(duration, strength, curve, additiveShakes);
}
} // namespace Tarvo::Templates::Core

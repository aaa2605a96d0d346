#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace AdvertisingSupport {
/// One consent switch of the customize screen, with an arrow that opens its explanation. It starts from the stored
/// consent once consent was asked, otherwise off.
class ToggleInitFlow : public Engine::Behaviour {
public:
	/// Opens or closes the explanation.
	void Arrow();
	/// Flips the switch and shows its new side.
	void Toggle();
	/// Builds the partner list screen.
	void ShowPartners();
	/// The switch; setting it changes no shown object.
	[[nodiscard]] bool ToggleActive() const { return m_Toggle; }
	void SetToggleActive(const bool active) { m_Toggle = active; }
	[[nodiscard]] bool Shown() const { return m_Shown; }

	// Set by the template.
	Engine::Handle<Engine::Button> m_ButtonArrow;
	Engine::Handle<Engine::SceneObject> m_ArrowOn;
	Engine::Handle<Engine::SceneObject> m_ArrowOff;
	Engine::Handle<Engine::SceneObject> m_ExplanationContainer;
	Engine::Handle<Engine::Button> m_ButtonToggle;
	Engine::Handle<Engine::SceneObject> m_ToggleOn;
	Engine::Handle<Engine::SceneObject> m_ToggleOff;
	Engine::Handle<Engine::Text> m_LegitimateInterest;
	Engine::Handle<Engine::Text> m_DisplayPartnersText;
	std::string m_PartnerCanvas = "CNV_Partners";
	bool m_Ads = false;
	bool m_Analytics = false;

protected:
	void Start() override;

private:
	/// The stored consent once consent was asked, otherwise false with noMessage logged.
	[[nodiscard]] static bool StartValue(bool stored, const char* noMessage);

	bool m_Shown = false;
	bool m_Toggle = false;
};
} // namespace AdvertisingSupport

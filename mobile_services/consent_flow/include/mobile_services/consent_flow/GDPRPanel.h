#pragma once

#include "mobile_services/toolkit_manager/ProjectType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace Tarvo::MobileToolkit {
/// The consent panel, shown while consent is still to be asked: the OK button answers only once the agreement box
/// is ticked, and grants both consents.
class GDPRPanel : public Engine::Behaviour {
public:
	static constexpr std::string_view RESOURCE_V0 = "GDPRPanel_V0";
	static constexpr std::string_view RESOURCE_PROD = "GDPRPanel_PROD";

	/// Builds "GDPRPanel_V0" for VZero, "GDPRPanel_PROD" for Production; nothing for any other value.
	static void InstantiatePanel(ProjectType type);

	/// Flips the agreement: the check mark, the agree button's look and whether OK may be pressed follow it.
	void ToggleAgreement();
	/// Stores both consents as granted, runs the queued consent callbacks, reports "gdpr_initialconsent" and
	/// closes the panel at the end of the frame.
	void Accept();
	[[nodiscard]] bool Agreement() const { return m_Agreement; }

	// Set by the template.
	Engine::Handle<Engine::RectTransform> m_GDPR_Panel;
	Engine::Handle<Engine::Button> m_BTN_Agree;
	Engine::Handle<Engine::Image> m_BTN_AgreeMainImage;
	Engine::Handle<Engine::Shadow> m_BTN_AgreeShadow;
	Engine::Handle<Engine::SceneObject> m_BTN_Agree_Checkmark;
	Engine::Handle<Engine::Button> m_BTN_OK;
	Engine::Handle<Engine::Shadow> m_BTN_OKShadow;
	Engine::Handle<Engine::RectTransform> m_AgreeLayout;
	Engine::Handle<Engine::Text> m_TXT_Header;
	Engine::Handle<Engine::Text> m_TXT_Body;
	Engine::Handle<Engine::Text> m_TXT_Footer;
	Engine::Handle<Engine::Text> m_TXT_Play;
	Engine::Handle<Engine::Text> m_TXT_Agree;

protected:
	void Awake() override;
	void Start() override;

private:
	Engine::Routine RebuildAgreeLayout();

	bool m_Agreement = false;
};
} // namespace Tarvo::MobileToolkit

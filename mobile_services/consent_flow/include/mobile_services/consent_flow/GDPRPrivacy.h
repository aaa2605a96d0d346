#pragma once

#include "mobile_services/toolkit_manager/ProjectType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace Tarvo::MobileToolkit {
/// The manage-data panel: two switches for the stored consents, stored and announced only when the player changed
/// something, and the forget-me request behind a native confirmation dialog.
class GDPRPrivacy : public Engine::Behaviour {
public:
	static constexpr std::string_view RESOURCE = "CNV_CustomizeParameters";

	/// Builds "CNV_CustomizeParameters"; the variant is not used.
	static void InstantiatePanel(ProjectType type);

	/// Opens the native two-button dialog; its first button forgets the player, its second does nothing.
	void ShowForgetMePanel();
	/// With changed switches: reports both values, stores them and raises OnConsentChanged. Always closes the panel
	/// at the end of the frame.
	void Back();
	void FlipAdConsent();
	void FlipAnalyticsConsent();

	// Set by the template.
	Engine::Handle<Engine::RectTransform> m_ManageData_Panel;
	Engine::Handle<Engine::Button> m_AdsButton;
	Engine::Handle<Engine::Button> m_AnalyticsButton;
	Engine::Handle<Engine::Button> m_BackButton;
	Engine::Handle<Engine::Button> m_ForgetMeButton;
	Engine::Handle<Engine::SceneObject> m_AdsON;
	Engine::Handle<Engine::SceneObject> m_AdsOFF;
	Engine::Handle<Engine::SceneObject> m_AnalyticsON;
	Engine::Handle<Engine::SceneObject> m_AnalyticsOFF;
	Engine::Handle<Engine::Text> m_TXT_ADS;
	Engine::Handle<Engine::Text> m_TXT_Analytics;
	Engine::Handle<Engine::Text> m_TXT_Forget;
	Engine::Handle<Engine::Text> m_TXT_DataHeader;
	Engine::Handle<Engine::Text> m_TXT_DataHeaderLink;
	Engine::Handle<Engine::Text> m_TXT_DataBody;
	Engine::Handle<Engine::Text> m_TXT_DataBack;

protected:
	void Awake() override;
	void Start() override;

private:
	void RefreshSwitches();

	bool m_AdConsent = false;
	bool m_AnalyticsConsent = false;
	bool m_ChangedSettings = false;
};
} // namespace Tarvo::MobileToolkit

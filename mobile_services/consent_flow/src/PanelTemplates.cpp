/*
 * Builds the consent panel and the manage-data panel in code and registers their builders under
 * resource names. A builder creates the root, adds the panel component, lays out the card and
 * stores the handles of the created widgets in the component's fields. Activating the root comes
 * last, because component methods such as GDPRPrivacy::Awake use those handles. Boxes are left,
 * bottom, right, top fractions of the parent, and most font sizes are multiplied by the
 * orientation's scale.
 */
#include "ConsentWidgets.h"
#include "TemplateBuilders.h"
#include "mobile_services/consent_flow/GDPRPanel.h"
#include "mobile_services/consent_flow/GDPRPrivacy.h"

#include "engine/core/Templates.h"
#include "engine/input/Screen.h"

#include <string>

namespace Tarvo::MobileToolkit::TemplateBuilders {
namespace {
using namespace ConsentWidgets;

// Higher than the 800 to 802 used by the consent screens built in ScreenTemplates.cpp.
constexpr int PANEL_SORTING_ORDER = 900;

// Panels are laid out once, for the screen they open on.
const Orientation& CurrentOrientation() {
	// A square screen counts as portrait, since width must be strictly greater for landscape.
	return Engine::Screen::width() > Engine::Screen::height() ? LANDSCAPE : PORTRAIT;
}

// Serves both consent resources, which differ here only in the root's name. The widgets and their
// places are the same for either.
Engine::SceneObject& BuildConsentPanel(const std::string& name) {
	Engine::SceneObject& root = ScreenRoot(name, PANEL_SORTING_ORDER);
	const Orientation& layout = CurrentOrientation();
	const float font = layout.FontScale;
	GDPRPanel& panel = root.AddComponent<GDPRPanel>();
	// Only the left and right edges follow the orientation; the card spans 0.2 to 0.8 of the
	// height in both. Child boxes are fractions of this card, so the header at 0.8 to 0.95 lands
	// at 0.68 to 0.77 of the screen height.
	Engine::SceneObject& card =
	    Panel(root.transform(), "Panel", {layout.Card.Left, 0.2f, layout.Card.Right, 0.8f}, CARD);
	Engine::Transform& into = card.transform();
	panel.m_GDPR_Panel = &Engine::RectTransform::Of(into);
	panel.m_TXT_Header =
	    Label(into, "Header", {0.06f, 0.8f, 0.94f, 0.95f}, 22.0f * font, INK, Engine::TextAnchor::MiddleCenter);
	panel.m_TXT_Body = Label(into, "Body", {0.08f, 0.52f, 0.92f, 0.8f}, 15.0f * font, INK);
	Engine::SceneObject& agreeRow = Area(into, "AgreeLayout", {0.08f, 0.36f, 0.92f, 0.5f});
	panel.m_AgreeLayout = &Engine::RectTransform::Of(agreeRow.transform());
	const ButtonParts agree = TextButton(agreeRow.transform(), "BTN_Agree", {0.0f, 0.15f, 0.14f, 0.85f}, ACCENT, 12.0f);
	panel.m_BTN_Agree = agree.Button;
	panel.m_BTN_AgreeMainImage = agree.Image;
	panel.m_BTN_AgreeShadow = agree.Shadow;
	Engine::SceneObject& checkmark =
	    Panel(agree.Image.Get()->transform(), "Checkmark", {0.25f, 0.25f, 0.75f, 0.75f}, CARD);
	// The checkmark starts hidden and OK starts locked with its shadow off, so the panel opens in
	// a state where nothing has been agreed. Keep these three starting values in step.
	checkmark.SetActive(false);
	panel.m_BTN_Agree_Checkmark = &checkmark;
	panel.m_TXT_Agree = Label(agreeRow.transform(), "TXT_Agree", {0.2f, 0.0f, 1.0f, 1.0f}, 13.0f * font, INK);
	const ButtonParts ok = TextButton(into, "BTN_OK", {0.2f, 0.16f, 0.8f, 0.3f}, ACCENT, 18.0f * font);
	ok.Button.Get()->SetInteractable(false);
	ok.Shadow.Get()->SetEnabled(false);
	panel.m_BTN_OK = ok.Button;
	panel.m_BTN_OKShadow = ok.Shadow;
	panel.m_TXT_Play = ok.Label;
	panel.m_TXT_Footer =
	    Label(into, "Footer", {0.08f, 0.02f, 0.92f, 0.14f}, 11.0f * font, SOFT_INK, Engine::TextAnchor::MiddleCenter);
	root.SetActive(true);
	return root;
}

// One labelled row with an on and off switch face; returns the switch's button.
Engine::Handle<Engine::Button> SwitchRow(Engine::Transform& into, const std::string& name, const Box& box,
                                         const float font, Engine::Handle<Engine::Text>& label,
                                         Engine::Handle<Engine::SceneObject>& on,
                                         Engine::Handle<Engine::SceneObject>& off) {
	// The text and both switch faces are handed back through the reference parameters, so the
	// caller can pass its component's fields directly. The button is returned instead, and its
	// click is bound later, in GDPRPrivacy::Awake.
	Engine::SceneObject& row = Area(into, name + "Row", box);
	label = Label(row.transform(), "TXT_" + name, {0.0f, 0.0f, 0.7f, 1.0f}, 16.0f * font, INK);
	const ButtonParts button = TextButton(row.transform(), name + "Button", {0.74f, 0.15f, 1.0f, 0.85f}, CARD, 1.0f);
	// The two faces fill the same button and overlap, so just one should be visible at a time.
	// Both are left as created here, and GDPRPrivacy::RefreshSwitches picks one once the stored
	// consent is known. The knob sits at the right for on and at the left for off.
	on = &Panel(button.Image.Get()->transform(), name + "ON", {0.0f, 0.0f, 1.0f, 1.0f}, ACCENT);
	Panel(on.Get()->transform(), "Knob", {0.55f, 0.1f, 0.95f, 0.9f}, CARD);
	off = &Panel(button.Image.Get()->transform(), name + "OFF", {0.0f, 0.0f, 1.0f, 1.0f}, SWITCH_OFF);
	Panel(off.Get()->transform(), "Knob", {0.05f, 0.1f, 0.45f, 0.9f}, CARD);
	return button.Button;
}

Engine::SceneObject& BuildManageDataPanel() {
	Engine::SceneObject& root = ScreenRoot(std::string(GDPRPrivacy::RESOURCE), PANEL_SORTING_ORDER);
	const Orientation& layout = CurrentOrientation();
	const float font = layout.FontScale;
	GDPRPrivacy& privacy = root.AddComponent<GDPRPrivacy>();
	Engine::SceneObject& card = Panel(root.transform(), "ManageData_Panel", layout.Card, CARD);
	Engine::Transform& into = card.transform();
	// The card is stored rather than the root, so the opening scale animation in
	// GDPRPrivacy::Start moves the card alone.
	privacy.m_ManageData_Panel = &Engine::RectTransform::Of(into);
	privacy.m_TXT_DataHeader = Label(into, "TXT_DataHeader", {0.06f, 0.86f, 0.94f, 0.96f}, 24.0f * font, INK,
	                                 Engine::TextAnchor::MiddleCenter);
	privacy.m_TXT_DataHeaderLink = Label(into, "TXT_DataHeaderLink", {0.06f, 0.8f, 0.94f, 0.86f}, 13.0f * font, LINK,
	                                     Engine::TextAnchor::MiddleCenter);
	privacy.m_TXT_DataBody = Label(into, "TXT_DataBody", {0.08f, 0.6f, 0.92f, 0.8f}, 14.0f * font, INK);
	// The ads row spans 0.48 to 0.56 and the analytics row 0.38 to 0.46, which leaves a gap of
	// 0.02 between them.
	privacy.m_AdsButton = SwitchRow(into, "Ads", {0.08f, 0.48f, 0.92f, 0.56f}, font, privacy.m_TXT_ADS, privacy.m_AdsON,
	                                privacy.m_AdsOFF);
	privacy.m_AnalyticsButton = SwitchRow(into, "Analytics", {0.08f, 0.38f, 0.92f, 0.46f}, font,
	                                      privacy.m_TXT_Analytics, privacy.m_AnalyticsON, privacy.m_AnalyticsOFF);
	const ButtonParts forget = TextButton(into, "ForgetMeButton", {0.2f, 0.22f, 0.8f, 0.3f}, SWITCH_OFF, 15.0f * font);
	privacy.m_ForgetMeButton = forget.Button;
	// A button's caption is its own text object, so it is kept apart from the button and filled
	// with localized text in Awake.
	privacy.m_TXT_Forget = forget.Label;
	const ButtonParts back = TextButton(into, "BackButton", {0.2f, 0.06f, 0.8f, 0.16f}, ACCENT, 18.0f * font);
	privacy.m_BackButton = back.Button;
	privacy.m_TXT_DataBack = back.Label;
	root.SetActive(true);
	return root;
}
} // namespace

// Registers functions, not finished objects, so the screen size is read when a builder runs and
// not at registration. GDPRPrivacy::InstantiatePanel asks for the same RESOURCE name, so this must
// run before a panel is opened.
void RegisterPanels() {
	Engine::Templates::Register(std::string(GDPRPanel::RESOURCE_V0), []() -> Engine::SceneObject& {
		return BuildConsentPanel(std::string(GDPRPanel::RESOURCE_V0));
	});
	Engine::Templates::Register(std::string(GDPRPanel::RESOURCE_PROD), []() -> Engine::SceneObject& {
		return BuildConsentPanel(std::string(GDPRPanel::RESOURCE_PROD));
	});
	Engine::Templates::Register(std::string(GDPRPrivacy::RESOURCE),
	                            []() -> Engine::SceneObject& { return BuildManageDataPanel(); });
}
} // namespace Tarvo::MobileToolkit::TemplateBuilders

/*
 * Builds the welcome, customize and partner screens in code and registers a builder for each.
 * OpenScreen creates a root with a portrait and a landscape layout, and each builder then runs
 * twice over the cards, so each orientation has its own widgets and view component. A
 * UserConsentHelper is placed on the root where both layouts need to share it. The root is
 * activated last, after the fields are filled and the builder's clicks bound, and AutoSwitchLayout
 * then decides which layout is visible.
 */
#include "ConsentWidgets.h"
#include "TemplateBuilders.h"
#include "mobile_services/consent_flow/ConsentTemplates.h"
#include "mobile_services/consent_flow/GDPRLink.h"
#include "mobile_services/consent_flow/advertising_support/AutoSwitchLayout.h"
#include "mobile_services/consent_flow/advertising_support/CNV_CustomizeExperience.h"
#include "mobile_services/consent_flow/advertising_support/CNV_Partners.h"
#include "mobile_services/consent_flow/advertising_support/CNV_ThanksForPlaying.h"
#include "mobile_services/consent_flow/advertising_support/ContextScreenView.h"
#include "mobile_services/consent_flow/advertising_support/UserConsentHelper.h"

#include "engine/core/Templates.h"

#include <array>
#include <string>

namespace Tarvo::MobileToolkit::TemplateBuilders {
namespace {
using namespace ConsentWidgets;
using AdvertisingSupport::ToggleInitFlow;

// OpenScreen adds 0, 1 or 2 to this, giving 800 for welcome, 801 for customize and 802 for
// partners. The partner list needs an order above customize, because ToggleInitFlow::ShowPartners
// opens it without closing the screen it came from.
constexpr int SCREEN_SORTING_ORDER = 800;
constexpr std::string_view TERMS_ADDRESS = "https://brenk.example/terms";
constexpr std::string_view PRIVACY_ADDRESS = "https://brenk.example/privacy";

struct Screen {
	Engine::SceneObject* Root = nullptr;
	// Index 0 is the portrait card and index 1 the landscape card. OpenScreen, OrientationOf and
	// the build loops all rely on this order.
	std::array<Engine::Transform*, 2> Cards{};
};

// The root with its two layouts, portrait shown; AutoSwitchLayout picks the right one on its first frame.
Screen OpenScreen(const std::string_view name, const int sortingOffset) {
	Screen screen;
	screen.Root = &ScreenRoot(std::string(name), SCREEN_SORTING_ORDER + sortingOffset);
	AdvertisingSupport::AutoSwitchLayout& switcher = screen.Root->AddComponent<AdvertisingSupport::AutoSwitchLayout>();
	const Orientation* orientations[] = {&PORTRAIT, &LANDSCAPE};
	for (std::size_t index = 0; index < 2; ++index) {
		// Each layout is a full-size area with the card inside it. The switcher receives the area,
		// so hiding a layout hides its card and everything built on it later.
		Engine::SceneObject& layout = Area(screen.Root->transform(), std::string(orientations[index]->Name), FILL);
		screen.Cards[index] = &Panel(layout.transform(), "Card", orientations[index]->Card, CARD).transform();
		(index == 0 ? switcher.portraitModeLayoutTransform : switcher.landscapeModeLayoutTransform) =
		    &layout.transform();
		layout.SetActive(index == 0);
	}
	return screen;
}

// Must agree with the order of the orientations array in OpenScreen, or a card would get the other
// layout's font scale.
const Orientation& OrientationOf(const std::size_t index) {
	return index == 0 ? PORTRAIT : LANDSCAPE;
}

Engine::Handle<Engine::Text> LinkLabel(Engine::Transform& into, const std::string& name, const Box& box,
                                       const float fontSize, const std::string_view address) {
	Engine::Handle<Engine::Text> label = Label(into, name, box, fontSize, LINK, Engine::TextAnchor::MiddleCenter);
	// The label has to take part in hit testing for the GDPRLink on the same object to receive a
	// tap.
	label.Get()->SetRaycastTarget(true);
	label.Get()->sceneObject().AddComponent<GDPRLink>().m_Link = address;
	return label;
}

// A button label with a darker copy just below it, drawn first.
void ShadowedLabel(const ButtonParts& button, Engine::Handle<Engine::Text>& label,
                   Engine::Handle<Engine::Text>& shadow) {
	Engine::Transform& face = button.Image.Get()->transform();
	// The box is the button's face moved down by 3 percent of its height. The font size is read
	// from the real label so that the two line up, and the view's Start method later fills both
	// with the same key.
	shadow = Label(face, "TextShadow", {0.0f, -0.03f, 1.0f, 0.97f}, button.Label.Get()->fontSize(), TEXT_SHADOW,
	               Engine::TextAnchor::MiddleCenter);
	// The shadow is created after the button's own label and would otherwise be drawn over it.
	shadow.Get()->transform().SetSiblingIndex(0);
	label = button.Label;
}

Engine::SceneObject& BuildThanksForPlaying() {
	const Screen screen = OpenScreen(ConsentTemplates::THANKS_FOR_PLAYING, 0);
	// One helper on the root serves the accept buttons of both layouts. No toggles are added to it
	// on this screen, as the consent switches exist only on the customize screen.
	AdvertisingSupport::UserConsentHelper& accept = screen.Root->AddComponent<AdvertisingSupport::UserConsentHelper>();
	for (std::size_t index = 0; index < 2; ++index) {
		Engine::Transform& into = *screen.Cards[index];
		const float font = OrientationOf(index).FontScale;
		// The view sits on the card, not on the root. Its closing call therefore climbs to the
		// root through DestroyScreen, and does not just remove one layout.
		auto& view = into.sceneObject().AddComponent<AdvertisingSupport::CNV_ThanksForPlaying>();
		into.sceneObject().AddComponent<AdvertisingSupport::ContextScreenView>();
		view.m_Header =
		    Label(into, "Header", {0.06f, 0.8f, 0.94f, 0.95f}, 24.0f * font, INK, Engine::TextAnchor::MiddleCenter);
		view.m_Text = Label(into, "Text", {0.08f, 0.56f, 0.92f, 0.8f}, 16.0f * font, INK);
		view.m_LegalAge = Label(into, "LegalAge", {0.08f, 0.46f, 0.92f, 0.56f}, 12.0f * font, SOFT_INK);
		view.m_TermOfUses = LinkLabel(into, "TermOfUses", {0.04f, 0.38f, 0.5f, 0.45f}, 13.0f * font, TERMS_ADDRESS);
		view.m_PrivacyPolicy =
		    LinkLabel(into, "PrivacyPolicy", {0.5f, 0.38f, 0.96f, 0.45f}, 13.0f * font, PRIVACY_ADDRESS);
		const ButtonParts customize = TextButton(into, "Customize", {0.15f, 0.24f, 0.85f, 0.33f}, CARD, 14.0f * font);
		customize.Label.Get()->SetColor(LINK);
		view.m_TermOfUsesCustomize = customize.Label;
		BindClick(customize.Button, view, &AdvertisingSupport::CNV_ThanksForPlaying::ShowCustomizeExperience);
		const ButtonParts acceptButton = TextButton(into, "Accept", {0.12f, 0.06f, 0.88f, 0.18f}, ACCENT, 20.0f * font);
		ShadowedLabel(acceptButton, view.m_Accept, view.m_AcceptShadow);
		BindClick(acceptButton.Button, accept, &AdvertisingSupport::UserConsentHelper::SetConsent);
	}
	screen.Root->SetActive(true);
	return *screen.Root;
}

// A use of data: its header and explanation, and for ads and analytics a switch with its explanation panel.
struct Section {
	const char* Name;
	// These point at fields of the view component, so a build step can fill the right handle
	// without knowing which section it is handling. A null Toggle means the row has no switch.
	Engine::Handle<Engine::Text>* Header;
	Engine::Handle<Engine::Text>* Explanation;
	Engine::Handle<ToggleInitFlow>* Toggle = nullptr;
	bool Ads = false;
};

// Turns a row into a consent switch with a fold-out explanation. The arrow and switch buttons are
// only stored, since ToggleInitFlow::Start binds their clicks; the partner button is bound here.
ToggleInitFlow& BuildToggle(Engine::Transform& row, const Section& section, const float font) {
	ToggleInitFlow& toggle = row.sceneObject().AddComponent<ToggleInitFlow>();
	// Exactly one of the two flags is set, which tells ToggleInitFlow::Start whether to read the
	// ads or the analytics consent.
	toggle.m_Ads = section.Ads;
	toggle.m_Analytics = !section.Ads;
	const ButtonParts arrow = TextButton(row, "ButtonArrow", {0.0f, 0.55f, 0.08f, 1.0f}, CARD, 1.0f);
	toggle.m_ButtonArrow = arrow.Button;
	// Returns the label's scene object rather than its text, because the arrow faces are switched
	// by showing one object and hiding the other.
	const auto arrowFace = [&arrow](const char* name, const char* sign) {
		const Engine::Handle<Engine::Text> label =
		    Label(arrow.Image.Get()->transform(), name, FILL, 16.0f, INK, Engine::TextAnchor::MiddleCenter);
		label.Get()->SetText(sign);
		return Engine::Handle<Engine::SceneObject>(&label.Get()->sceneObject());
	};
	toggle.m_ArrowOff = arrowFace("ArrowOff", "+");
	toggle.m_ArrowOn = arrowFace("ArrowOn", "-");
	// Goes with the hidden container below: "+" while the explanation is closed, "-" while it is
	// open. ToggleInitFlow::Arrow changes both together.
	toggle.m_ArrowOn.Get()->SetActive(false);
	const ButtonParts face = TextButton(row, "ButtonToggle", {0.84f, 0.55f, 1.0f, 1.0f}, CARD, 1.0f);
	toggle.m_ButtonToggle = face.Button;
	Engine::SceneObject& on = Panel(face.Image.Get()->transform(), "ToggleOn", FILL, ACCENT);
	Panel(on.transform(), "Knob", {0.55f, 0.1f, 0.95f, 0.9f}, CARD);
	Engine::SceneObject& off = Panel(face.Image.Get()->transform(), "ToggleOff", FILL, SWITCH_OFF);
	Panel(off.transform(), "Knob", {0.05f, 0.1f, 0.45f, 0.9f}, CARD);
	// Both faces are still active at this point. ToggleInitFlow::Start shows the one that fits the
	// stored consent.
	toggle.m_ToggleOn = &on;
	toggle.m_ToggleOff = &off;
	// Opens over the rows below it, on a card of its own.
	Engine::SceneObject& container = Panel(row, "ExplanationContainer", {0.0f, -1.6f, 1.0f, 0.0f}, SWITCH_OFF);
	// The box runs from -1.6 to 0 in row heights, so it hangs below its row. With rows of 0.075 it
	// is 0.12 of the card high: opened from row 0 it reaches from 0.745 down to 0.625, covering
	// row 1 and 0.6 of row 2.
	toggle.m_ExplanationContainer = &container;
	toggle.m_LegitimateInterest =
	    Label(container.transform(), "LegitimateInterest", {0.04f, 0.5f, 0.96f, 1.0f}, 12.0f * font, INK);
	const ButtonParts partners =
	    TextButton(container.transform(), "DisplayPartners", {0.04f, 0.05f, 0.96f, 0.45f}, CARD, 12.0f * font);
	partners.Label.Get()->SetColor(LINK);
	toggle.m_DisplayPartnersText = partners.Label;
	BindClick(partners.Button, toggle, &ToggleInitFlow::ShowPartners);
	container.SetActive(false);
	return toggle;
}

Engine::SceneObject& BuildCustomizeExperience() {
	const Screen screen = OpenScreen(ConsentTemplates::CUSTOMIZE_EXPERIENCE, 1);
	// Shared by both layouts. It collects the toggles from each, so its list ends up with four
	// entries, an ads and an analytics one per orientation.
	AdvertisingSupport::UserConsentHelper& acceptAll =
	    screen.Root->AddComponent<AdvertisingSupport::UserConsentHelper>();
	for (std::size_t index = 0; index < 2; ++index) {
		Engine::Transform& into = *screen.Cards[index];
		const float font = OrientationOf(index).FontScale;
		auto& view = into.sceneObject().AddComponent<AdvertisingSupport::CNV_CustomizeExperience>();
		view.m_Header =
		    Label(into, "Header", {0.05f, 0.93f, 0.95f, 0.99f}, 22.0f * font, INK, Engine::TextAnchor::MiddleCenter);
		view.m_Text = Label(into, "Text", {0.05f, 0.87f, 0.95f, 0.93f}, 12.0f * font, SOFT_INK);
		view.m_PrivacyPolicy =
		    LinkLabel(into, "PrivacyPolicy", {0.05f, 0.83f, 0.95f, 0.87f}, 12.0f * font, PRIVACY_ADDRESS);
		// Listed from top to bottom as shown on the card. The analytics entry leaves Ads at its
		// default of false, which BuildToggle reads as analytics. The loop below starts at index
		// 7, so adding or removing a section means changing that number and the row height too.
		const Section sections[] = {
		    {"Monetization", &view.m_Monetization_Header, &view.m_Monetization_Explanation, &view.m_ToggleAds, true},
		    {"ThirdPartyStats", &view.m_ThirdPartyStats_Header, &view.m_ThirdPartyStats_Explanation,
		     &view.m_ToggleAnalytics},
		    {"Debug", &view.m_Debug_Header, &view.m_Debug_Explanation},
		    {"InterStats", &view.m_Inter_Stats_Header, &view.m_Inter_Stats_Explanation},
		    {"InstallAttribution", &view.m_InstallAttribution_Header, &view.m_InstallAttribution_Explanation},
		    {"Features", &view.m_Features_Header, &view.m_Features_Explanation},
		    {"Attribution", &view.m_Attribution_Header, &view.m_Attribution_Explanation},
		    {"Acquisition", &view.m_Acquisition_Header, &view.m_Acquisition_Explanation},
		};
		// Built bottom up, so an opened explanation is drawn over the rows below it.
		constexpr float TOP = 0.82f;
		constexpr float ROW = 0.075f;
		for (int row = 7; row >= 0; --row) {
			const Section& section = sections[row];
			// Row 0 spans 0.82 down to 0.745 and row 7 spans 0.295 down to 0.22. The eight rows
			// thus end exactly where the confirm text begins, at 0.22.
			const float top = TOP - ROW * static_cast<float>(row);
			Engine::Transform& area = Area(into, std::string(section.Name), {0.05f, top - ROW, 0.95f, top}).transform();
			// Rows with a switch shift their header right to clear the arrow, which ends at 0.08.
			// The header stops at 0.82 in either case, just short of the switch at 0.84.
			const float textLeft = section.Toggle != nullptr ? 0.1f : 0.0f;
			*section.Header = Label(area, "Header", {textLeft, 0.55f, 0.82f, 1.0f}, 14.0f * font, INK);
			*section.Explanation = Label(area, "Explanation", {0.0f, 0.0f, 1.0f, 0.55f}, 11.0f * font, SOFT_INK);
			if (section.Toggle != nullptr) {
				ToggleInitFlow& toggle = BuildToggle(area, section, font);
				*section.Toggle = &toggle;
				// Rows are built from the bottom, so within a layout the analytics toggle is added
				// before the ads one.
				acceptAll.m_Toggles.emplace_back(&toggle);
			}
		}
		view.m_Confirm_Text = Label(into, "ConfirmText", {0.05f, 0.17f, 0.95f, 0.22f}, 11.0f * font, SOFT_INK,
		                            Engine::TextAnchor::MiddleCenter);
		const ButtonParts all = TextButton(into, "ButtonAcceptAll", {0.1f, 0.095f, 0.9f, 0.16f}, ACCENT, 16.0f * font);
		ShadowedLabel(all, view.m_ButtonAcceptAll_Text, view.m_ButtonAcceptAll_TextShadow);
		// Accept all goes to the shared helper, while confirm below goes to this layout's own
		// view, which reads only the toggles built on the same card.
		BindClick(all.Button, acceptAll, &AdvertisingSupport::UserConsentHelper::SetConsent);
		const ButtonParts confirm =
		    TextButton(into, "ButtonConfirmChoices", {0.1f, 0.02f, 0.9f, 0.085f}, SOFT_INK, 14.0f * font);
		ShadowedLabel(confirm, view.m_ButtonConfirmChoices_Text, view.m_ButtonConfirmChoices_TextShadow);
		BindClick(confirm.Button, view, &AdvertisingSupport::CNV_CustomizeExperience::SetCustomConsent);
	}
	screen.Root->SetActive(true);
	return *screen.Root;
}

Engine::SceneObject& BuildPartners() {
	const Screen screen = OpenScreen(ConsentTemplates::PARTNERS, 2);
	for (std::size_t index = 0; index < 2; ++index) {
		Engine::Transform& into = *screen.Cards[index];
		const float font = OrientationOf(index).FontScale;
		auto& view = into.sceneObject().AddComponent<AdvertisingSupport::CNV_Partners>();
		view.m_Header =
		    Label(into, "Header", {0.05f, 0.86f, 0.95f, 0.96f}, 22.0f * font, INK, Engine::TextAnchor::MiddleCenter);
		constexpr int PARTNER_COUNT = 5;
		for (int partner = 0; partner < PARTNER_COUNT; ++partner) {
			// The links start at 0.82, 0.72, 0.62, 0.52 and 0.42. Each is 0.08 high, leaving a gap
			// of 0.02, and the last ends at 0.34, well above the close button's top at 0.15.
			const float top = 0.82f - 0.1f * static_cast<float>(partner);
			// The handles are collected in a list so that CNV_Partners::Start can fill them in a
			// loop, whatever their number.
			view.m_PrivacyPolicyTexts.push_back(LinkLabel(into, "PrivacyPolicy" + std::to_string(partner),
			                                              {0.08f, top - 0.08f, 0.92f, top}, 14.0f * font,
			                                              PRIVACY_ADDRESS));
		}
		const ButtonParts close = TextButton(into, "Close", {0.2f, 0.05f, 0.8f, 0.15f}, ACCENT, 18.0f * font);
		view.m_Close = close.Label;
		BindClick(close.Button, view, &AdvertisingSupport::CNV_Partners::Close);
	}
	screen.Root->SetActive(true);
	return *screen.Root;
}
} // namespace

// As with the panels, the builders are registered and not run here. This has to happen before a
// screen is requested by one of these names.
void RegisterScreens() {
	Engine::Templates::Register(std::string(ConsentTemplates::THANKS_FOR_PLAYING),
	                            []() -> Engine::SceneObject& { return BuildThanksForPlaying(); });
	Engine::Templates::Register(std::string(ConsentTemplates::CUSTOMIZE_EXPERIENCE),
	                            []() -> Engine::SceneObject& { return BuildCustomizeExperience(); });
	Engine::Templates::Register(std::string(ConsentTemplates::PARTNERS),
	                            []() -> Engine::SceneObject& { return BuildPartners(); });
}
} // namespace Tarvo::MobileToolkit::TemplateBuilders

/*
 * Walks through the first-launch consent screens: the accept screen, the customize screen with its
 * two switches, the partner list and the landscape layout. The fixture asks for permissions and
 * steps one frame, so each test begins with the accept screen up. Tests press buttons by name, or
 * reach a particular switch through its handles, then read the answer from MobileToolkitProfile.
 * Screen changes are checked after further frames, while stored consents are checked straight
 * after the press.
 */
#include "ConsentWorld.h"

#include "mobile_services/consent_flow/advertising_support/AutoSwitchLayout.h"
#include "mobile_services/consent_flow/advertising_support/ContextScreenManager.h"
#include "mobile_services/consent_flow/advertising_support/ContextScreenView.h"
#include "mobile_services/consent_flow/advertising_support/ToggleInitFlow.h"

#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/app/Application.h"
#include "engine/testing/LogCapture.h"

using ConsentTesting::FindActive;
using ConsentTesting::LabelText;
using ConsentTesting::Press;
using Tarvo::MobileToolkit::Common::MobileToolkitProfile;
using AskConsentBehaviour = MobileToolkitProfile::AskConsentBehaviour;

namespace {
// A first launch in English with the first consent screen up.
struct FirstLaunch : testing::Test {
	FirstLaunch() {
		// The language is set before the screen is requested, so the labels fill with the English
		// texts that the tests compare.
		Engine::Application::SetSystemLanguage(Engine::Language::English);
		Engine::SceneObject& holder = Engine::SceneObject::Create("ContextScreenManager");
		holder.AddComponent<AdvertisingSupport::ContextScreenManager>().AskPermissions();
		World.Sdk.Loop.Step(1);
	}
	~FirstLaunch() override { Engine::Application::ResetSystemLanguage(); }

	// Searches the scene afresh at each call; the pointers are good only while those switches
	// exist.
	[[nodiscard]] static std::vector<AdvertisingSupport::ToggleInitFlow*> Toggles() {
		return Engine::Object::FindAllOfType<AdvertisingSupport::ToggleInitFlow>();
	}

	ConsentTesting::ConsentWorld World;
	Engine::Testing::LogCapture Log;
};
} // namespace

TEST_F(FirstLaunch, TheFirstScreenShowsItsTextsInPortrait) {
	ASSERT_NE(FindActive("CNV_ThanksForPlaying"), nullptr);
	EXPECT_NE(FindActive("Portrait"), nullptr);
	EXPECT_EQ(FindActive("Landscape"), nullptr);
	EXPECT_EQ(LabelText("Header"), "Thanks for playing " + Engine::Application::ProductName() + "!");
	EXPECT_EQ(LabelText("TermOfUses"), "Terms of use");
	EXPECT_EQ(LabelText("LegalAge"), "By playing you confirm you are old enough to agree.");
	EXPECT_EQ(LabelText("Text"), "We and our partners use data on this device to show ads and improve the game.");
	EXPECT_EQ(LabelText("TextShadow"), "ACCEPT");
	// Showing the screen is not an answer: the state stays Default until a button is pressed.
	EXPECT_EQ(MobileToolkitProfile::Instance().AskConsent(), AskConsentBehaviour::Default);
}

TEST_F(FirstLaunch, AcceptStoresBothConsentsOnceAndClosesTheScreenAfterATenthOfASecond) {
	ASSERT_TRUE(Press("Accept"));
	// Held by reference, so the SetConsent call further down shows through it too.
	const MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
	EXPECT_EQ(profile.AskConsent(), AskConsentBehaviour::HasAsked);
	EXPECT_TRUE(profile.AdsConsent());
	EXPECT_TRUE(profile.AnalyticsConsent());
	// A later press of the same helper is ignored.
	MobileToolkitProfile::Instance().SetConsent(false, false);
	// The button is still there during the closing delay. Had this press counted, ads would be
	// true again, so the false below shows that it was ignored.
	ASSERT_TRUE(Press("Accept"));
	EXPECT_FALSE(profile.AdsConsent());
	// The 0.1 second delay outlasts these three frames, and the screen is gone after three more.
	World.Sdk.Loop.Step(3);
	EXPECT_NE(FindActive("CNV_ThanksForPlaying"), nullptr);
	World.Sdk.Loop.Step(3);
	EXPECT_EQ(FindActive("CNV_ThanksForPlaying"), nullptr);
}

TEST_F(FirstLaunch, TheCustomizePathStartsWithBothSwitchesOffAndStoresThem) {
	ASSERT_TRUE(Press("Customize"));
	World.Sdk.Loop.Step(1);
	EXPECT_EQ(FindActive("CNV_ThanksForPlaying"), nullptr);
	ASSERT_NE(FindActive("CNV_CustomizeExperience"), nullptr);
	// Each switch logs its refused state once while the screen comes up, before anything has been
	// pressed.
	EXPECT_EQ(Log.Count(Engine::LogType::Log, "NO CONSENT ADS"), 1);
	EXPECT_EQ(Log.Count(Engine::LogType::Log, "NO CONSENT ANALYTICS"), 1);
	EXPECT_EQ(LabelText("Header"), "Your choices");
	EXPECT_EQ(LabelText("ConfirmText"), "By confirming you accept our terms of use.");
	const std::vector<AdvertisingSupport::ToggleInitFlow*> toggles = Toggles();
	ASSERT_EQ(toggles.size(), 2u);
	for (const AdvertisingSupport::ToggleInitFlow* toggle : toggles) {
		EXPECT_FALSE(toggle->ToggleActive());
		EXPECT_FALSE(toggle->m_ToggleOn.Get()->activeSelf());
		EXPECT_TRUE(toggle->m_ToggleOff.Get()->activeSelf());
	}
	// Built bottom up: the analytics row comes first, the ads row second.
	AdvertisingSupport::ToggleInitFlow& ads = *(toggles[0]->m_Ads ? toggles[0] : toggles[1]);
	Engine::PointerEventData click;
	// Press takes the first button with a given name, which could belong to the other row, so the
	// click goes through this switch's own handle.
	ads.m_ButtonToggle.Get()->OnPointerClick(click);
	EXPECT_TRUE(ads.ToggleActive());
	EXPECT_TRUE(ads.m_ToggleOn.Get()->activeSelf());
	ads.m_ButtonArrow.Get()->OnPointerClick(click);
	EXPECT_TRUE(ads.m_ExplanationContainer.Get()->activeSelf());
	// LabelText looks at active objects only, so this also needs the explanation to be showing.
	EXPECT_EQ(LabelText("LegitimateInterest"), "Legitimate interest");
	ASSERT_TRUE(Press("ButtonConfirmChoices"));
	const MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
	EXPECT_EQ(profile.AskConsent(), AskConsentBehaviour::HasAsked);
	// Only the ads switch was clicked, so confirming stores true for ads and leaves analytics at
	// its initial false.
	EXPECT_TRUE(profile.AdsConsent());
	EXPECT_FALSE(profile.AnalyticsConsent());
	// Confirming closes the screen within one frame, unlike Accept on the first screen, which
	// stays up for its delay.
	World.Sdk.Loop.Step(1);
	EXPECT_EQ(FindActive("CNV_CustomizeExperience"), nullptr);
}

TEST_F(FirstLaunch, AcceptAllOnTheCustomizeScreenGrantsBothAndShowsEverySwitchOn) {
	ASSERT_TRUE(Press("Customize"));
	World.Sdk.Loop.Step(1);
	ASSERT_TRUE(Press("ButtonAcceptAll"));
	EXPECT_TRUE(MobileToolkitProfile::Instance().AdsConsent());
	EXPECT_TRUE(MobileToolkitProfile::Instance().AnalyticsConsent());
	// No frame is stepped after the press, so the switches are read in the state the press itself
	// left them in.
	for (const AdvertisingSupport::ToggleInitFlow* toggle : Toggles()) {
		EXPECT_TRUE(toggle->m_ToggleOn.Get()->activeSelf());
		EXPECT_FALSE(toggle->m_ToggleOff.Get()->activeSelf());
	}
}

TEST_F(FirstLaunch, ThePartnerListOpensFromASwitchAndCloses) {
	ASSERT_TRUE(Press("Customize"));
	World.Sdk.Loop.Step(1);
	Toggles()[0]->ShowPartners();
	World.Sdk.Loop.Step(1);
	ASSERT_NE(FindActive("CNV_Partners"), nullptr);
	EXPECT_EQ(LabelText("PrivacyPolicy3"), "Partner privacy policy");
	ASSERT_TRUE(Press("Close"));
	World.Sdk.Loop.Step(1);
	EXPECT_EQ(FindActive("CNV_Partners"), nullptr);
	// Closing the partner list must leave the customize screen beneath it open, so the choice can
	// still be made.
	EXPECT_NE(FindActive("CNV_CustomizeExperience"), nullptr);
}

TEST_F(FirstLaunch, AWideScreenSwitchesToTheLandscapeLayoutAndBack) {
	Engine::Screen::Device().SetSize(720, 405);
	// Switched in one frame's update, the shown layout fills its labels when it starts, in the next.
	World.Sdk.Loop.Step(2);
	EXPECT_EQ(FindActive("Portrait"), nullptr);
	ASSERT_NE(FindActive("Landscape"), nullptr);
	EXPECT_EQ(LabelText("TermOfUses"), "Terms of use");
	Engine::Screen::Device().SetSize(405, 720);
	// One frame is enough on the way back, because only the active layout is checked and no label
	// is read.
	World.Sdk.Loop.Step(1);
	EXPECT_NE(FindActive("Portrait"), nullptr);
	EXPECT_EQ(FindActive("Landscape"), nullptr);
}

TEST_F(FirstLaunch, TheLinksOpenTheirAddressesAndTrackingIsNotAsked) {
	// The opened addresses are kept by Application rather than by the fixture, and the comparison
	// below is against the whole list.
	Engine::Application::ClearOpenedURLs();
	ASSERT_TRUE(Press("PrivacyPolicy"));
	EXPECT_EQ(Engine::Application::OpenedURLs(), std::vector<std::string>{"https://brenk.example/privacy"});
	// Called directly on the view; off iOS the request must end in a single warning.
	Engine::Object::FindFirstOfType<AdvertisingSupport::ContextScreenView>()->RequestAuthorizationTracking();
	EXPECT_EQ(Log.Count(Engine::LogType::Warning,
	                    "Corvel iOS Support: Tried to request iOS App Tracking Transparency native dialog, but the "
	                    "current platform is not iOS."),
	          1);
}

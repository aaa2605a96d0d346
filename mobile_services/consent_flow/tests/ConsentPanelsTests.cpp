/*
 * Opens the consent panels through GDPRFlow, presses their buttons and checks what is stored,
 * called back and reported. The loop is stepped after a panel is requested, before its objects are
 * looked up. Results are read from s_Calls, the profile, the preference store and the recorded
 * analytics events. Panels supplies an English world with empty prefs; ManageData builds on it
 * with an answered consent and an open settings panel, so its tests begin at the first press.
 */
#include "ConsentWorld.h"

#include "mobile_services/consent_flow/GDPRFlow.h"
#include "mobile_services/consent_flow/GDPRPanel.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/consent/GDPR.h"
#include "mobile_services/native_bridge/PloskNative.h"
#include "mobile_services/native_bridge/android/AndroidNative.h"
#include "mobile_services/toolkit_manager/MobileToolkitManager.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "sdks/android_bridge/AndroidBridgeSdk.h"
#include "sdks/attribution/AttributionSdk.h"

#include "foundations/prefs_fields/PrefsField.h"

#include "engine/app/Application.h"
#include "engine/testing/LogCapture.h"

using ConsentTesting::EngineEvents;
using ConsentTesting::FindActive;
using ConsentTesting::LabelText;
using ConsentTesting::Press;
using Tarvo::Analytics::TvAnalytics;
using Tarvo::MobileToolkit::ConsentCallback;
using Tarvo::MobileToolkit::GDPR;
using Tarvo::MobileToolkit::GDPRFlow;
using Tarvo::MobileToolkit::Common::MobileToolkitProfile;
using AskConsentBehaviour = MobileToolkitProfile::AskConsentBehaviour;

namespace {
// Kept outside the fixture because ConsentCallback::Of takes the function as a template argument,
// which leaves a callback no way to carry a test's state.
std::vector<std::string> s_Calls;

void FirstCallback() {
	s_Calls.push_back("first");
}
void SecondCallback() {
	s_Calls.push_back("second");
}

// Stands for the attribution adapter: what it is asked to forget reaches the attribution SDK.
class ForgettingAdapter : public Tarvo::MobileToolkit::IGDPRForgettable {
public:
	void GDPRForgetUser() override { Sdks::Attribution::AttributionSdk::GdprForgetMe(); }
};

// A start-up manager of the VZero variant whose start-up ends at once.
class VZeroManager : public Tarvo::MobileToolkit::MobileToolkitManager {
public:
	VZeroManager() { SetProjectType(Tarvo::MobileToolkit::ProjectType::VZero); }

protected:
	Engine::Routine CO_PreInitialize() override { return Idle(); }
	Engine::Routine CO_Initialize() override { return Idle(); }

private:
	// The lone co_return makes this a coroutine that waits for no frame, so neither start-up phase
	// holds anything up.
	static Engine::Routine Idle() { co_return; }
};

struct Panels : testing::Test {
	Panels() {
		// The list outlives each fixture, so calls from an earlier test have to be dropped here.
		// World is a member and is already built when this body runs.
		s_Calls.clear();
		Engine::Application::SetSystemLanguage(Engine::Language::English);
	}
	~Panels() override { Engine::Application::ResetSystemLanguage(); }

	ConsentTesting::ConsentWorld World;
	Engine::Testing::LogCapture Log;
};

// Reached through the hub while consent is still to be asked, the facade deferring its start to the panel.
TEST_F(Panels, TheConsentPanelAcceptsOnlyOnceAgreedThenRunsTheCallbacksAndReports) {
	MobileToolkitProfile::Instance().EnforceGDPR();
	TvAnalytics::Initialize();
	GDPRFlow::AskConsentIfNeeded(ConsentCallback::Of<&FirstCallback>("first"));
	// Added after the panel was requested but before it is answered, this callback still runs, and
	// after the first one.
	GDPR::AddConsentCallback(ConsentCallback::Of<&SecondCallback>("second"));
	World.Sdk.Loop.Step(1);
	ASSERT_NE(FindActive("GDPRPanel_PROD"), nullptr);
	EXPECT_EQ(LabelText("Header"), "Welcome to " + Engine::Application::ProductName() + "!");
	EXPECT_EQ(LabelText("TXT_Agree"), "I am over 16 and agree to the terms");
	// The press itself succeeds, since the button is there, but without the agreement it must not
	// answer: no callback has run yet.
	ASSERT_TRUE(Press("BTN_OK"));
	EXPECT_TRUE(s_Calls.empty());
	ASSERT_TRUE(Press("BTN_Agree"));
	EXPECT_NE(FindActive("Checkmark"), nullptr);
	ASSERT_TRUE(Press("BTN_OK"));
	EXPECT_EQ(s_Calls, (std::vector<std::string>{"first", "second"}));
	EXPECT_EQ(MobileToolkitProfile::Instance().AskConsent(), AskConsentBehaviour::HasAsked);
	EXPECT_TRUE(TvAnalytics::IsInitialized());
	// The facade the callbacks started gets the report after its session start.
	EXPECT_EQ(EngineEvents(), (std::vector<std::string>{"session_start", "gdpr_initialconsent"}));
	// The panel is looked for one frame after the accepting press, by which time it must be gone.
	World.Sdk.Loop.Step(1);
	EXPECT_EQ(FindActive("GDPRPanel_PROD"), nullptr);
	// The callbacks were used up by the first run, so invoking them again leaves the count at 2
	// rather than 4.
	GDPR::InvokeConsentCallbacks();
	EXPECT_EQ(s_Calls.size(), 2u);
}

TEST_F(Panels, AskingOnceAnsweredRunsTheCallbackAtOnceAndShowsNothing) {
	MobileToolkitProfile::Instance().SetConsent(true, false);
	GDPRFlow::AskConsentIfNeeded(ConsentCallback::Of<&FirstCallback>("first"));
	// Checked before any frame is stepped, so the callback must have run inside AskConsentIfNeeded
	// itself.
	EXPECT_EQ(s_Calls, std::vector<std::string>{"first"});
	World.Sdk.Loop.Step(1);
	EXPECT_EQ(FindActive("GDPRPanel_PROD"), nullptr);
	EXPECT_EQ(FindActive("GDPRPanel_V0"), nullptr);
}

TEST_F(Panels, TheVZeroVariantOpensItsOwnConsentPanelAndManageDataBody) {
	// The manager is in place before either panel is requested, and its project type selects the
	// V0 panel; the first test, which has no such manager, gets the PROD one.
	Engine::SceneObject::Create("MobileToolkitManager").AddComponent<VZeroManager>();
	MobileToolkitProfile::Instance().EnforceGDPR();
	GDPRFlow::AskConsentIfNeeded();
	// Both panels are requested before the same frame, so the single step below has to bring up
	// the consent panel and the manage-data body together.
	GDPRFlow::ChangeGDPRSettings();
	World.Sdk.Loop.Step(1);
	EXPECT_NE(FindActive("GDPRPanel_V0"), nullptr);
	EXPECT_EQ(FindActive("GDPRPanel_PROD"), nullptr);
	EXPECT_EQ(LabelText("TXT_DataBody"), "This test version collects play data only to improve the game.");
}

// The manage-data panel over an answered consent (ads granted, analytics refused), the facade started.
struct ManageData : Panels {
	ManageData() {
		// Answered before the facade starts and before the subscription, so the facade need not
		// wait for a panel and ChangedCount still stands at 0 when a test begins.
		MobileToolkitProfile::Instance().SetConsent(true, false);
		TvAnalytics::Initialize();
		Changed = GDPR::OnConsentChanged().Subscribe([this] { ++ChangedCount; });
		GDPRFlow::ChangeGDPRSettings();
		World.Sdk.Loop.Step(1);
	}
	// Whether any of the three consent keys is in the store.
	[[nodiscard]] static bool ConsentStored() {
		for (const char* key : {"AskConsent", "AdsConsent", "AnalyticsConsent"}) {
			if (Engine::PreferenceStore::HasKey(Tarvo::PrefsFields::PrefsStore::Key(key))) {
				return true;
			}
		}
		return false;
	}
	[[nodiscard]] static std::vector<std::string> ConsentEvents() {
		std::vector<std::string> events = EngineEvents();
		// Starting the facade in the fixture sends a session start; removing it lets the tests
		// compare consent events alone.
		std::erase(events, "session_start");
		return events;
	}
	int ChangedCount = 0;
	// Declared after ChangedCount and so destroyed before it, which matters because the subscribed
	// lambda increments that count through this.
	Engine::Subscription Changed;
};

TEST_F(ManageData, ShowsTheStoredSwitchesAndItsTexts) {
	ASSERT_NE(FindActive("CNV_CustomizeParameters"), nullptr);
	// The fixture stored ads true and analytics false, so the ads row shows its ON object and the
	// analytics row its OFF object, with the opposite objects inactive.
	EXPECT_NE(FindActive("AdsON"), nullptr);
	EXPECT_EQ(FindActive("AdsOFF"), nullptr);
	EXPECT_EQ(FindActive("AnalyticsON"), nullptr);
	EXPECT_NE(FindActive("AnalyticsOFF"), nullptr);
	EXPECT_EQ(LabelText("TXT_DataHeader"), "Manage my data");
	EXPECT_EQ(LabelText("TXT_DataBody"),
	          "Choose which data this game may use. Ads pay for the game; analytics help us improve it.");
	EXPECT_EQ(LabelText("TXT_Ads"), "Personalised ads");
}

TEST_F(ManageData, ClosedUntouchedSendsAndStoresNothing) {
	// Clears whatever the fixture's answer left in the store, so a consent key found after the
	// close could only come from the close.
	Engine::PreferenceStore::DeleteAll();
	ASSERT_TRUE(Press("BackButton"));
	EXPECT_TRUE(ConsentEvents().empty());
	EXPECT_EQ(ChangedCount, 0);
	EXPECT_FALSE(ConsentStored());
	World.Sdk.Loop.Step(1);
	EXPECT_EQ(FindActive("CNV_CustomizeParameters"), nullptr);
}

// Two presses take ads from on to off and back to on. The values end equal to the stored ones, yet
// the close still reports, so what counts is that a switch was touched, not that a value differs.
TEST_F(ManageData, AdsToggledTwiceStillReportsStoresAndAnnounces) {
	ASSERT_TRUE(Press("AdsButton"));
	EXPECT_NE(FindActive("AdsOFF"), nullptr);
	ASSERT_TRUE(Press("AdsButton"));
	// Cleared after the presses, so the keys found below were written by the close and not by the
	// switches.
	Engine::PreferenceStore::DeleteAll();
	ASSERT_TRUE(Press("BackButton"));
	// One close sends both values, ads first, even though analytics was not touched.
	EXPECT_EQ(ConsentEvents(), (std::vector<std::string>{"gdpr_adconsent_True", "gdpr_analyticsconsent_False"}));
	EXPECT_EQ(ChangedCount, 1);
	EXPECT_TRUE(ConsentStored());
}

TEST_F(ManageData, AnalyticsSwitchedOnIsStored) {
	ASSERT_TRUE(Press("AnalyticsButton"));
	ASSERT_TRUE(Press("BackButton"));
	EXPECT_EQ(ConsentEvents(), (std::vector<std::string>{"gdpr_adconsent_True", "gdpr_analyticsconsent_True"}));
	EXPECT_TRUE(MobileToolkitProfile::Instance().AnalyticsConsent());
}

TEST_F(ManageData, ForgetMeAsksTheNativeDialogAndOnlyItsFirstButtonForgets) {
	Engine::SceneObject& native = Engine::SceneObject::Create("Native");
	native.AddComponent<Tarvo::MobileToolkit::Native::PloskNative>();
	Tarvo::MobileToolkit::Native::PloskNative::SetActivePlatform(
	    native.AddComponent<Tarvo::MobileToolkit::Native::Android::AndroidNative>());
	// With no start delay, the two frames below are enough for the SDK to be started, which the
	// assertion confirms before any forget request is expected of it.
	Sdks::Attribution::AttributionSdk::Settings().StartDelaySeconds = 0.0;
	Sdks::Attribution::AttributionSdk::Start({});
	World.Sdk.Loop.Step(2);
	ASSERT_TRUE(Sdks::Attribution::AttributionSdk::IsStarted());
	ForgettingAdapter adapter;
	// Declared after the adapter, so this subscription is destroyed first and the adapter is still
	// alive when that happens.
	const Engine::Subscription listed = GDPR::AddForgettable(adapter);
	const struct Case {
		int Button;
		bool Forgets;
	} cases[] = {{1, false}, {0, true}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Button);
		ASSERT_TRUE(Press("ForgetMeButton"));
		EXPECT_EQ(Sdks::AndroidBridge::AndroidBridgeSdk::OpenDialogButtons(),
		          (std::vector<std::string>{"Erase", "Cancel"}));
		ASSERT_TRUE(Sdks::AndroidBridge::AndroidBridgeSdk::PressDialogButton(c.Button));
		World.Sdk.Loop.Step(2);
		const auto forgetRequests =
		    Sdks::Testing::SdkTestEnvironment::Recorded(Sdks::Attribution::AttributionSdk::RECORD, "GdprForgetMe");
		EXPECT_EQ(forgetRequests.size(), c.Forgets ? 1u : 0u);
		EXPECT_EQ(ConsentEvents(), c.Forgets ? std::vector<std::string>{"gdpr_forgetme"} : std::vector<std::string>{});
	}
}
} // namespace

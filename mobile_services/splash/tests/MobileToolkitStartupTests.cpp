/*
 * Plays whole launches frame by frame in a StartupWorld and compares what the doubles wrote to
 * s_Steps with the order the start-up has to keep. Tests that are not about consent answer it in
 * the profile before launching, so no screen holds them up; the others press the screens' buttons
 * by object name. The bar tests rely on frames of 0.02 s, which turns frame counts into exact
 * progress values.
 */
#include "StartupWorld.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "sdks/android_bridge/AndroidBridgeSdk.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <cmath>

#include <sys/wait.h>
#include <unistd.h>

using StartupTesting::FakeAds;
using StartupTesting::FakeChecker;
using StartupTesting::FakeRemote;
using StartupTesting::s_Steps;
using StartupTesting::StartupOptions;
using StartupTesting::StartupWorld;
using Tarvo::MobileToolkit::IInstantiablePlatform;
using Tarvo::MobileToolkit::MobileToolkitManager;
using Tarvo::MobileToolkit::StartupFeatures;
using Tarvo::MobileToolkit::Common::MobileToolkitProfile;
using PlatformType = IInstantiablePlatform::PlatformType;

namespace {
// An SDK start that lasts the given number of frames. Both ends are noted, so two adapters
// starting at the same time would show up as interleaved steps. The name is taken by value because
// the coroutine runs on after the call that made it has returned, when a reference to the caller's
// temporary would dangle.
Engine::Routine TakeFrames(const std::string name, const int frames) {
	s_Steps.push_back(name + " starting");
	for (int frame = 0; frame < frames; ++frame) {
		co_await nullptr;
	}
	s_Steps.push_back(name + " started");
}

// Two analytics adapters and an attribution one, registered by their static initialisers.
class GameAnalyticsAdapter : public IInstantiablePlatform {
public:
	Engine::Routine Instantiate(Engine::SceneObject&) override { return TakeFrames("GameAnalytics", 3); }
	std::string GetName() override { return "GameAnalytics"; }
	static void Register() {
		MobileToolkitManager::AddInstantiablePlatform<GameAnalyticsAdapter>(PlatformType::Analytics);
	}
};
// A component as well as an adapter, unlike the other two, so creation is exercised with both
// kinds.
class AppEventsAdapter : public Engine::Behaviour, public IInstantiablePlatform {
public:
	Engine::Routine Instantiate(Engine::SceneObject&) override { return TakeFrames("AppEvents", 1); }
	std::string GetName() override { return "AppEvents"; }
	static void Register() { MobileToolkitManager::AddInstantiablePlatform<AppEventsAdapter>(PlatformType::Analytics); }
};
class AttributionAdapter : public IInstantiablePlatform {
public:
	Engine::Routine Instantiate(Engine::SceneObject&) override { return TakeFrames("Attribution", 1); }
	std::string GetName() override { return "Attribution"; }
	static void Register() {
		MobileToolkitManager::AddInstantiablePlatform<AttributionAdapter>(PlatformType::Attribution);
	}
};

void RegisterAdapters() {
	// The attribution adapter is announced first: creation still goes category by category.
	Engine::Reflection::TypeRegistry::Register<AttributionAdapter, IInstantiablePlatform>(
	    "Attribution", &AttributionAdapter::Register);
	Engine::Reflection::TypeRegistry::Register<GameAnalyticsAdapter, IInstantiablePlatform>(
	    "GameAnalytics", &GameAnalyticsAdapter::Register);
	Engine::Reflection::TypeRegistry::Register<AppEventsAdapter, IInstantiablePlatform>("AppEvents",
	                                                                                    &AppEventsAdapter::Register);
}

// Also replaces what an earlier test handed in, since StartupFeatures outlives a single world.
// With adPlatform false the ad manager is installed but reports no platform; with adsAnswer false
// its pre-initialisation never ends.
void InstallFeatures(const bool adPlatform, const bool adsAnswer = true) {
	StartupFeatures::SetInternetChecker(std::make_unique<FakeChecker>());
	StartupFeatures::SetAdManager(std::make_unique<FakeAds>(adPlatform, adsAnswer));
	StartupFeatures::SetRemoteSettings(std::make_unique<FakeRemote>());
	Tarvo::Analytics::TvAnalytics::AddAnalyticsPlatform<StartupTesting::StepBackend>();
}

// Goes by the screen's object name, so renaming the template makes the waits on this run out of
// frames.
bool ConsentScreenShown() {
	for (Engine::Transform* transform : Engine::Object::FindAllOfType<Engine::Transform>()) {
		if (transform->sceneObject().name() == "CNV_ThanksForPlaying") {
			return true;
		}
	}
	return false;
}

// Clicks the first active button of that name as a pointer would; false when there is none.
bool Press(const std::string_view name) {
	for (Engine::Button* button : Engine::Object::FindAllOfType<Engine::Button>()) {
		if (button->sceneObject().name() == name) {
			Engine::PointerEventData click;
			button->OnPointerClick(click);
			return true;
		}
	}
	return false;
}

// May be polled before the splash has made a manager, hence the null check.
bool Initialized() {
	return MobileToolkitManager::Instance() != nullptr && MobileToolkitManager::Instance()->Initialized();
}

bool GameSceneActive() {
	return Engine::SceneManager::GetActiveScene().name() == "Game";
}
} // namespace

TEST(Startup, AFirstLaunchRunsEveryStepInOrderAndEndsInTheGameScene) {
	StartupWorld world;
	InstallFeatures(true);
	RegisterAdapters();
	world.Launch();
	ASSERT_TRUE(world.StepUntil(ConsentScreenShown));
	// The ad SDK had answered before the screens came up; nothing else ran meanwhile.
	EXPECT_EQ(s_Steps, (std::vector<std::string>{"checker added", "ad sdk preinitializing", "ad sdk preinitialized"}));
	// Frames alone must not move the start-up past the consent wait.
	world.Sdk.Loop.Step(10);
	EXPECT_FALSE(world.Manager().ReadyToInitialize());
	ASSERT_TRUE(Press("Accept"));
	ASSERT_TRUE(world.StepUntil(Initialized));
	// GameAnalytics takes three frames and AppEvents one, yet AppEvents begins only once
	// GameAnalytics has ended. Attribution comes last although it was registered first. The
	// connection test is over before any adapter starts, and the connection events follow the
	// session start.
	EXPECT_EQ(s_Steps, (std::vector<std::string>{"checker added", "ad sdk preinitializing", "ad sdk preinitialized",
	                                             "connection tested", "GameAnalytics starting", "GameAnalytics started",
	                                             "AppEvents starting", "AppEvents started", "Attribution starting",
	                                             "Attribution started", "ads initialized", "remote defaults",
	                                             "session_start", "connection events"}));
	// The manager's children in the order they were added; an adapter's object carries the name
	// the adapter returns.
	EXPECT_EQ(StartupWorld::Features(), (std::vector<std::string>{"Native", "InternetChecker", "Ads", "GameAnalytics",
	                                                              "AppEvents", "Attribution"}));
	const std::vector<Engine::Json> initialized =
	    Sdks::Testing::SdkTestEnvironment::Recorded(Sdks::AndroidBridge::AndroidBridgeSdk::RECORD, "Initialize");
	ASSERT_EQ(initialized.size(), 1u);
	// The Java side is given the name under which the bridge's feature was added, and only once.
	EXPECT_EQ(initialized[0].Find("arguments")->operator[](0).AsString(), "Native");
	ASSERT_TRUE(world.StepUntil(GameSceneActive));
	EXPECT_FALSE(ConsentScreenShown());
	// The manager and its features have to survive the change of scene that removes the consent
	// screen.
	EXPECT_NE(MobileToolkitManager::Instance(), nullptr);
	EXPECT_EQ(StartupWorld::Features().front(), "Native");
}

// A checker and an ad manager are installed all the same: what leaves them out is the switched-off
// checks and the missing ad platform. Connection events are enabled in the settings but need the
// checks as well, so they are absent too.
TEST(Startup, WithoutChecksOrAnAdPlatformThoseStepsAreLeftOut) {
	StartupWorld world({.InternetChecks = false});
	InstallFeatures(false);
	MobileToolkitProfile::Instance().SetConsent(true, true);
	world.Launch();
	ASSERT_TRUE(world.StepUntil(Initialized));
	EXPECT_EQ(s_Steps, (std::vector<std::string>{"remote defaults", "session_start"}));
	EXPECT_EQ(StartupWorld::Features(), std::vector<std::string>{"Native"});
}

TEST(Startup, AnAdSdkThatNeverAnswersIsLeftBehindAfterTheTimeOut) {
	StartupWorld world;
	InstallFeatures(true, false);
	MobileToolkitProfile::Instance().SetConsent(true, true);
	Engine::Testing::LogCapture log;
	world.Launch();
	// Just short of the 10 s limit, so the start-up must still be waiting. The 100 frames allowed
	// below add 2 s, enough to pass the limit and finish.
	world.Sdk.StepSeconds(9.9);
	EXPECT_FALSE(world.Manager().ReadyToInitialize());
	ASSERT_TRUE(world.StepUntil(Initialized, 100));
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[MobileToolkitManager] the ad SDK's pre-initialisation did not end "
	                                              "within 10 s, the start-up goes on without it"),
	          1);
	// The stopped routine never reaches its last note, yet the ads are initialised, as that step
	// only asks whether the ad manager was created.
	EXPECT_EQ(std::count(s_Steps.begin(), s_Steps.end(), "ad sdk preinitialized"), 0);
	EXPECT_EQ(std::count(s_Steps.begin(), s_Steps.end(), "ads initialized"), 1);
}

TEST(Startup, APlaytestBuildStillAsksAndThenGrantsBoth) {
	StartupWorld world({.Playtest = true});
	world.Launch();
	ASSERT_TRUE(world.StepUntil(ConsentScreenShown));
	// Both switches left off.
	ASSERT_TRUE(Press("Customize"));
	world.Sdk.Loop.Step(2);
	ASSERT_TRUE(Press("ButtonConfirmChoices"));
	// The refusal has been stored at this point, which shows that the grants checked below come
	// from the playtest step and not from the screen.
	EXPECT_FALSE(MobileToolkitProfile::Instance().AdsConsent());
	ASSERT_TRUE(world.StepUntil([] { return MobileToolkitManager::Instance()->ReadyToInitialize(); }));
	EXPECT_TRUE(MobileToolkitProfile::Instance().AdsConsent());
	EXPECT_TRUE(MobileToolkitProfile::Instance().AnalyticsConsent());
}

TEST(Startup, ASecondManagerDestroysItselfAndTheFirstKeepsRunning) {
	// Index 0 means no game scene, so the progress is never computed and still reads 0 at the end.
	StartupWorld world({.SceneToLoad = 0});
	MobileToolkitProfile::Instance().SetConsent(true, true);
	world.Launch();
	world.Sdk.Loop.Step(1);
	MobileToolkitManager* first = MobileToolkitManager::Instance();
	Engine::SceneObject& second = Engine::SceneObject::Create("Second");
	second.AddComponent<Tarvo::MobileToolkit::MobileToolkitStartup>();
	world.Sdk.Loop.Step(1);
	// The instance must still be the first one, and the search must find no other manager in the
	// scene.
	EXPECT_EQ(MobileToolkitManager::Instance(), first);
	EXPECT_EQ(Engine::Object::FindAllOfType<MobileToolkitManager>().size(), 1u);
	ASSERT_TRUE(world.StepUntil(Initialized));
	EXPECT_EQ(first->LoadingProgress(), 0.0f);
}

// The bar at chosen frames after the initialisation (frames of 0.02 s): the smallest of the time since then over
// the minimum, the scene's progress over 0.9 (it reaches 0.9 one frame after the load starts) and the loadables'
// mean.
TEST(SplashBar, ShowsTheSmallestOfTheThreeRatios) {
	// Frames are counted from the one where Initialized was first seen. 50 frames are 1 s, a third
	// of the 3 s minimum. After 100 the time stands at 2/3, but loadables at 0.25 and 0.75 average
	// 0.5 and win. After 75 the time gives 1.5 / 3 = 0.5, below a loadable at 1. In the first case
	// time and loadables already count as 1, so the 0 comes from the scene.
	const struct Case {
		const char* Name;
		float MinimumTime;
		std::vector<float> Loadables;
		int Frames;
		float Bar;
	} cases[] = {
	    {"scene not yet loaded", 0.0f, {}, 0, 0.0f},
	    {"one second of three", 3.0f, {}, 50, 1.0f / 3.0f},
	    {"two seconds of three", 3.0f, {}, 100, 2.0f / 3.0f},
	    {"loadables at half", 3.0f, {0.25f, 0.75f}, 100, 0.5f},
	    {"loadables ahead of the time", 3.0f, {1.0f}, 75, 0.5f},
	    {"no minimum time", 0.0f, {}, 2, 1.0f},
	    {"negative minimum time", -1.0f, {}, 2, 1.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// A new world for each case, so neither progress nor loadables carry over.
		StartupWorld world({.InternetChecks = false, .MinSceneLoadingTime = c.MinimumTime, .Loadables = c.Loadables});
		MobileToolkitProfile::Instance().SetConsent(true, true);
		world.Launch();
		ASSERT_TRUE(world.StepUntil(Initialized));
		world.Sdk.Loop.Step(c.Frames);
		EXPECT_NEAR(world.Manager().LoadingProgress(), c.Bar, 1e-4f);
		// With a minimum of 0, a plain division at the very first reading would be 0 / 0.
		EXPECT_FALSE(std::isnan(world.Manager().LoadingProgress()));
	}
}

TEST(SplashBar, TheGameSceneActivatesHalfASecondAfterTheBarFillsWithTheRemoteWindowClosedFirst) {
	StartupWorld world({.InternetChecks = false, .MinSceneLoadingTime = 1.0f});
	InstallFeatures(false);
	MobileToolkitProfile::Instance().SetConsent(true, true);
	world.Launch();
	ASSERT_TRUE(world.StepUntil(Initialized));
	ASSERT_TRUE(world.StepUntil([] { return MobileToolkitManager::Instance()->LoadingProgress() >= 1.0f; }));
	// The frame at which the bar is full. The pause of 0.5 s is 25 frames, so 24 frames later the
	// remote window must still be open and the splash still active.
	const int full = world.Sdk.Loop.Frame();
	world.Sdk.Loop.Step(24);
	EXPECT_EQ(std::count(s_Steps.begin(), s_Steps.end(), "remote window closed"), 0);
	EXPECT_FALSE(GameSceneActive());
	ASSERT_TRUE(world.StepUntil(GameSceneActive, 10));
	EXPECT_EQ(std::count(s_Steps.begin(), s_Steps.end(), "remote window closed"), 1);
	// No earlier than the 25 frames of the pause, with up to three more for the activation itself.
	EXPECT_GE(world.Sdk.Loop.Frame() - full, 25);
	EXPECT_LE(world.Sdk.Loop.Frame() - full, 28);
	// The splash scene is gone; the manager and its features stay.
	EXPECT_EQ(Engine::Object::FindFirstOfType<AdvertisingSupport::ContextScreenManager>(), nullptr);
	EXPECT_EQ(StartupWorld::Features(), std::vector<std::string>{"Native"});
}

// A first launch answered in a process of its own, then a second launch in this one over the same data folder.
TEST(Startup, ASecondLaunchShowsNoConsentScreen) {
	StartupWorld world;
	Engine::PreferenceStore::ReloadForTests();
	const pid_t child = fork();
	ASSERT_GE(child, 0);
	// Failed expectations in the child would not reach this process's results, so it answers
	// through its exit status: 0 only if the screen came up, the button was pressed and the
	// profile recorded the question as asked.
	if (child == 0) {
		world.Launch();
		const bool shown = world.StepUntil(ConsentScreenShown);
		const bool pressed = Press("Accept");
		const bool asked =
		    MobileToolkitProfile::Instance().AskConsent() == MobileToolkitProfile::AskConsentBehaviour::HasAsked;
		// _exit runs no destructors or exit handlers, so the child does not tear down the world
		// that the parent goes on using.
		_exit(shown && pressed && asked ? 0 : 1);
	}
	int status = 0;
	// The child has to be finished before the preferences are read again, or its answer might not
	// be stored yet.
	ASSERT_EQ(waitpid(child, &status, 0), child);
	ASSERT_TRUE(WIFEXITED(status));
	ASSERT_EQ(WEXITSTATUS(status), 0);
	// Makes this process pick up the preferences the child wrote, in place of those it read before
	// the fork.
	Engine::PreferenceStore::ReloadForTests();
	world.Launch();
	ASSERT_TRUE(world.StepUntil([] { return MobileToolkitManager::Instance()->ReadyToInitialize(); }));
	EXPECT_FALSE(ConsentScreenShown());
	// Nothing was pressed in this process: the consent can only come from the child's launch.
	EXPECT_TRUE(MobileToolkitProfile::Instance().AdsConsent());
}

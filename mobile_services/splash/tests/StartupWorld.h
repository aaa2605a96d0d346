/*
 * Gives the start-up tests a world of their own: doubles for the optional features, an analytics
 * backend, a loadable and a StartupWorld that sets everything up and steps the engine. The doubles
 * append to the global s_Steps, which tests read as the record of a launch. A test builds the
 * world, hands in features or consent, calls Launch and then steps until a condition holds. The
 * constructor clears the global state, so only one world should be in use at a time.
 */
#pragma once

#include "mobile_services/splash/MobileToolkitStartup.h"
#include "mobile_services/splash/StartupFeatures.h"

#include "mobile_services/analytics/AnalyticsPlatform.h"
#include "mobile_services/consent_flow/ConsentTemplates.h"
#include "mobile_services/toolkit_manager/ILoadable.h"

#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace StartupTesting {
using Tarvo::MobileToolkit::MobileToolkitManager;
using Tarvo::MobileToolkit::MobileToolkitStartup;

/// Every step the doubles saw, in order.
inline std::vector<std::string> s_Steps;

/// The internet checker: its first test ends a few frames after it starts running.
class CheckerFeature : public Engine::Behaviour {
public:
	// Static so that FakeChecker can answer without holding the component; the StartupWorld
	// constructor sets it back.
	static inline bool s_Tested = false;

protected:
	void Update() override {
		// True on the third update only. The flag keeps a later component from noting the test
		// again in the same world.
		if (++m_Frames == 3 && !s_Tested) {
			s_Tested = true;
			s_Steps.push_back("connection tested");
		}
	}

private:
	int m_Frames = 0;
};

class FakeChecker : public Tarvo::MobileToolkit::IStartupInternetChecker {
public:
	void AddTo(MobileToolkitManager& manager) override {
		s_Steps.push_back("checker added");
		(void)manager.AddFeature<CheckerFeature>("InternetChecker");
	}
	bool HasTestedConnection() override { return CheckerFeature::s_Tested; }
	void SendAnalytics() override { s_Steps.push_back("connection events"); }
};

class AdsFeature : public Engine::Behaviour {};

/// The ad manager; its SDK answers the pre-initialisation after some frames, or never.
class FakeAds : public Tarvo::MobileToolkit::IStartupAdManager {
public:
	explicit FakeAds(const bool hasPlatform, const bool answers = true)
	    : m_HasPlatform(hasPlatform), m_Answers(answers) {}
	bool HasPlatform() override { return m_HasPlatform; }
	void AddTo(MobileToolkitManager& manager) override { m_Feature = &manager.AddFeature<AdsFeature>("Ads"); }
	Engine::Routine Preinitialize() override { return Preinitialise(m_Answers); }
	// Depends only on the feature having been added, so it holds even when the pre-initialisation
	// never ended.
	bool IsCreated() override { return static_cast<bool>(m_Feature); }
	void Initialize() override { s_Steps.push_back("ads initialized"); }

private:
	// Static, with the flag taken by value, so the routine does not depend on the FakeAds that
	// made it. When answers is false the condition never holds, and only the time-out in AwaitSdk
	// ends the routine.
	static Engine::Routine Preinitialise(const bool answers) {
		s_Steps.push_back("ad sdk preinitializing");
		co_await Engine::Wait::Until([answers] { return answers; });
		co_await nullptr;
		s_Steps.push_back("ad sdk preinitialized");
	}

	bool m_HasPlatform;
	bool m_Answers;
	Engine::Handle<AdsFeature> m_Feature;
};

class FakeRemote : public Tarvo::MobileToolkit::IStartupRemoteSettings {
public:
	void Initialize() override { s_Steps.push_back("remote defaults"); }
	void Timeout() override { s_Steps.push_back("remote window closed"); }
};

/// An analytics backend that notes the session start among the steps.
class StepBackend : public Tarvo::Analytics::AnalyticsPlatform {
public:
	void SetConsent(bool) override {}
	void GDPRForgetUser() override {}
	// The other overloads end up here, so an event is noted by its name whichever one the
	// analytics calls.
	void LogEvent(const std::string_view eventName) override { s_Steps.push_back(std::string(eventName)); }
	void LogEvent(const std::string_view eventName, const Tarvo::Analytics::AnalyticsData&) override {
		LogEvent(eventName);
	}
	void LogEvent(const std::string_view eventName, const Tarvo::Analytics::AnalyticsData&, float) override {
		LogEvent(eventName);
	}
};

/// A loadable whose progress the test sets.
class Loading : public Engine::Behaviour, public Tarvo::MobileToolkit::ILoadable {
public:
	float GetLoadingProgress() override { return Progress; }
	float Progress = 0.0f;
};

struct StartupOptions {
	bool InternetChecks = true;
	bool SendConnectionEvents = true;
	bool Playtest = false;
	float MinSceneLoadingTime = 3.0f;
	// Build index 1 is "Game", the second scene the world registers; 0 leaves the manager without
	// a scene to load.
	int SceneToLoad = 1;
	// One loadable is made per entry, fixed at that progress.
	std::vector<float> Loadables;
};

/// A fresh engine on a 405x720 screen with the project's consent texts, the analytics and build settings asked for,
/// and two scenes: "Splash" (the consent screens' manager and the start-up) and "Game".
class StartupWorld {
public:
	explicit StartupWorld(StartupOptions options = {}) : m_Options(std::move(options)) {
		s_Steps.clear();
		CheckerFeature::s_Tested = false;
		// Has to be set to the project's assets before the tests run. It is read here because the
		// same variable is pointed at the temporary folder further down.
		const std::filesystem::path source = std::getenv("BRENK_ASSETS_DIR");
		std::filesystem::create_directories(m_Assets.Path() / "Resources");
		std::filesystem::copy_file(source / "Resources/gdpr_en.json", m_Assets.Path() / "Resources/gdpr_en.json");
		// The temporary stream closes at the end of its statement, so the file is complete before
		// the resources are reset below.
		std::ofstream(m_Assets.Path() / "Resources/MTAnalyticsSettings.json")
		    << R"({"SendAnalyticsInDebug": true, "SendConnectionEvents": )"
		    << (m_Options.SendConnectionEvents ? "true" : "false") << "}";
		std::ofstream(m_Assets.Path() / "Resources/MTBuildSettings.json")
		    << R"({"IsPlaytestBuild": )" << (m_Options.Playtest ? "true" : "false") << "}";
		Sdk.Environment.Set("BRENK_ASSETS_DIR", m_Assets.Path().string());
		Sdk.Environment.Set("LANG", "en_GB.UTF-8");
		// Comes after the variables are changed, so that resources and preferences are looked up
		// afresh in this world's folders.
		Engine::Resources::ResetForTests();
		Engine::PreferenceStore::ReloadForTests();
		Engine::Screen::Device().SetSize(405, 720);
		Tarvo::MobileToolkit::ConsentTemplates::Register();
		// The order of registration gives the build indices, "Splash" 0 and "Game" 1. The builder
		// keeps a pointer to this world, which must therefore outlive any load of "Splash".
		Engine::SceneManager::RegisterScene("Splash", [this] { BuildSplash(); });
		Engine::SceneManager::RegisterScene("Game", [] { (void)Engine::SceneObject::Create("GameRoot"); });
	}
	// The body runs before the members are destroyed, so both resets happen while the environment
	// and the folder still exist.
	~StartupWorld() {
		Engine::PreferenceStore::ReloadForTests();
		Engine::Resources::ResetForTests();
	}
	// A copy would leave the registered scene builder pointing at the first world.
	StartupWorld(const StartupWorld&) = delete;
	StartupWorld& operator=(const StartupWorld&) = delete;

	/// Loads the splash scene, whose manager starts on its own.
	void Launch() { Engine::SceneManager::LoadScene("Splash"); }

	// Valid only once the launched splash has made its manager.
	[[nodiscard]] static MobileToolkitManager& Manager() { return *MobileToolkitManager::Instance(); }
	/// The names of the manager's children, in order.
	[[nodiscard]] static std::vector<std::string> Features() {
		std::vector<std::string> names;
		const Engine::Transform& manager = Manager().transform();
		for (int i = 0; i < manager.childCount(); ++i) {
			names.push_back(manager.GetChild(i)->sceneObject().name());
		}
		return names;
	}
	/// Steps one frame at a time until done holds or frames have passed; whether it holds.
	template <typename Done> bool StepUntil(const Done& done, const int frames = 2000) {
		// The condition is checked before each step, so one that already holds costs no frame;
		// with frames at 0 it is merely evaluated.
		for (int frame = 0; frame < frames && !done(); ++frame) {
			Sdk.Loop.Step(1);
		}
		return done();
	}

	std::vector<Engine::Handle<Loading>> LoadableParts;
	// Declared before Sdk and so destroyed after it: the folder outlasts the environment that
	// points to it.
	Engine::Testing::TemporaryFolder m_Assets;
	Sdks::Testing::SdkTestEnvironment Sdk;

private:
	// Follows SplashScene::Build without camera, canvas or bar, and adds the loadables and
	// settings from the options.
	void BuildSplash() {
		Engine::SceneObject& screens = Engine::SceneObject::Create("ContextScreenManager");
		auto& context = screens.AddComponent<AdvertisingSupport::ContextScreenManager>();
		for (const float progress : m_Options.Loadables) {
			Loading& loading = Engine::SceneObject::Create("Loadable").AddComponent<Loading>();
			loading.Progress = progress;
			// Kept as handles because the components belong to the scene and not to this world.
			LoadableParts.emplace_back(&loading);
		}
		// Authored fields are in place before the manager wakes.
		Engine::SceneObject& toolkit = Engine::SceneObject::Create("MobileToolkitManager");
		toolkit.SetActive(false);
		MobileToolkitStartup& startup = toolkit.AddComponent<MobileToolkitStartup>();
		startup.SetContextManager(&context);
		startup.SetEnableInternetChecks(m_Options.InternetChecks);
		startup.SetMinSceneLoadingTime(m_Options.MinSceneLoadingTime);
		startup.SetSceneToLoad(m_Options.SceneToLoad);
		// Handed over while the manager is still inactive, so the first progress it computes
		// already includes them.
		for (const Engine::Handle<Loading>& loading : LoadableParts) {
			startup.AddLoadable(*loading.Get());
		}
		toolkit.SetActive(true);
	}

	StartupOptions m_Options;
};
} // namespace StartupTesting

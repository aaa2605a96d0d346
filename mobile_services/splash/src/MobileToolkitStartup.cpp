/*
 * Runs the start-up as a chain of coroutines: CO_PreInitialize sets up the native bridge, the
 * optional features and consent, then CO_Initialize loads the scene in the background while it
 * creates the adapters and starts ads, remote settings and analytics. Optional features come from
 * StartupFeatures, and a null one skips its step. Waits on an SDK go through AwaitSdk, which
 * bounds them in time. CO_PreInitialize starts CO_Initialize only for a scene index above 0; the
 * chain then ends in ActivateScene, which lets the held scene in.
 */
#include "mobile_services/splash/MobileToolkitStartup.h"

#include "mobile_services/splash/StartupFeatures.h"

#include "mobile_services/analytics/AnalyticsSettings.h"
#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/native_bridge/PloskNative.h"
#include "mobile_services/native_bridge/android/AndroidNative.h"
#include "mobile_services/toolkit_manager/BuildSettings.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundations/core/Debug.h"
#include "foundations/engine_extensions/TypeExtensions.h"

#include <algorithm>
#include <typeindex>

namespace Tarvo::MobileToolkit {
namespace {
using Common::MobileToolkitProfile;

bool ConsentAsked() {
	return MobileToolkitProfile::Instance().AskConsent() == MobileToolkitProfile::AskConsentBehaviour::HasAsked;
}

// A missing checker counts as tested, so the wait in CO_PreInitialize ends at once instead of
// lasting forever.
bool ConnectionTested() {
	IStartupInternetChecker* checker = StartupFeatures::InternetChecker();
	return checker == nullptr || checker->HasTestedConnection();
}
} // namespace

Engine::Routine MobileToolkitStartup::CO_PreInitialize() {
	// A repeated call must not add the bridge and the features a second time, so it goes straight
	// to the initialisation.
	if (m_PreInitialized) {
		if (m_SceneToLoad > 0) {
			(void)StartRoutine(CO_Initialize());
		}
		co_return;
	}
	Native::PloskNative& bridge = AddFeature<Native::PloskNative>("Native");
	Native::PloskNative::SetActivePlatform(bridge.sceneObject().AddComponent<Native::Android::AndroidNative>());
	if (m_EnableInternetChecks) {
		if (IStartupInternetChecker* checker = StartupFeatures::InternetChecker()) {
			checker->AddTo(*this);
		} else {
			Debug::LogWarning(
			    "[MobileToolkitManager] This build has no internet checker, the connection is not tested");
		}
	}
	if (IStartupAdManager* ads = StartupFeatures::AdManager(); ads != nullptr && ads->HasPlatform()) {
		ads->AddTo(*this);
		co_await AwaitSdk(ads->Preinitialize(), "the ad SDK's pre-initialisation");
	}
	if (!ConsentAsked()) {
		if (AdvertisingSupport::ContextScreenManager* screens = m_ContextManager.Get()) {
			(void)screens->StartRoutine(screens->CO_LoadNextScene());
			// This wait has no deadline, unlike those on SDKs: the start-up stays here until the
			// profile says the player was asked.
			co_await Engine::Wait::Until(ConsentAsked);
		} else {
			// Waiting would never end: the start-up goes on with consent unanswered.
			Debug::LogError("[MobileToolkitManager] No consent screens are set, consent is not asked");
		}
	}
	// Comes after the consent wait, so on a playtest build both grants replace whatever the player
	// has just answered.
	if (BuildSettings::GetSettings().IsPlaytestBuild) {
		MobileToolkitProfile::Instance().SetConsent(true, true);
	}
	co_await Engine::Wait::EndOfFrame();
	co_await Engine::Wait::EndOfFrame();
	if (m_EnableInternetChecks) {
		co_await Engine::Wait::Until(ConnectionTested);
	}
	m_PreInitialized = true;
	if (m_SceneToLoad > 0) {
		(void)StartRoutine(CO_Initialize());
	}
}

// Runs the routine on this component and waits until it ends or m_SdkWaitTimeout seconds of real
// time have passed. With a limit of 10, a routine started at 2.0 s is stopped at the first check
// from 12.0 s on, and the caller simply continues.
Engine::Routine MobileToolkitStartup::AwaitSdk(Engine::Routine routine, std::string what) {
	const Engine::RoutineHandle running = StartRoutine(std::move(routine));
	const double deadline = Engine::Time::RealtimeSinceStartupAsDouble() + static_cast<double>(m_SdkWaitTimeout);
	co_await Engine::Wait::Until([running, deadline] {
		return !running.IsRunning() || Engine::Time::RealtimeSinceStartupAsDouble() >= deadline;
	});
	// Asks the routine and not the clock: one that has ended by the time the deadline passes is no
	// time-out.
	if (running.IsRunning()) {
		StopRoutine(running);
		Debug::LogWarningCat("[MobileToolkitManager] ", what, " did not end within ", m_SdkWaitTimeout,
		                     " s, the start-up goes on without it");
	}
}

Engine::Routine MobileToolkitStartup::CO_Initialize() {
	if (m_Initialized) {
		co_return;
	}
	if (m_SceneToLoad > 0) {
		// The load runs alongside the SDK starts below; activation is held back so that the splash
		// stays up until ActivateScene releases it.
		m_SceneLoadingOperation = Engine::SceneManager::LoadSceneAsync(m_SceneToLoad);
		m_SceneLoadingOperation.SetAllowSceneActivation(false);
	}
	// Must come before CreateAdapters: this lets the adapter types register themselves in the list
	// it reads.
	EngineExtensions::TypeExtensions::CallStaticConstructorOfInheritedTypes(typeid(IInstantiablePlatform));
	co_await CreateAdapters();
	// Whether the pre-initialisation finished is not asked, so ads are initialised even after it
	// timed out, provided the manager reports itself created.
	if (IStartupAdManager* ads = StartupFeatures::AdManager(); ads != nullptr && ads->IsCreated()) {
		ads->Initialize();
	}
	if (IStartupRemoteSettings* remote = StartupFeatures::RemoteSettings()) {
		remote->Initialize();
	}
	Analytics::TvAnalytics::Initialize();
	if (m_EnableInternetChecks && Analytics::AnalyticsSettings::GetSettings().SendConnectionEvents) {
		if (IStartupInternetChecker* checker = StartupFeatures::InternetChecker()) {
			checker->SendAnalytics();
		}
	}
	m_Initialized = true;
	// The minimum loading time counts from here, so time spent on the SDKs does not shorten it.
	const float startTime = Engine::Time::TimeSinceStart();
	if (m_SceneToLoad <= 0) {
		co_return;
	}
	while (m_LoadingProgress < 1.0f) {
		m_LoadingProgress = ComputeProgress(startTime);
		co_await nullptr;
	}
	co_await ActivateScene();
}

Engine::Routine MobileToolkitStartup::CreateAdapters() {
	// Copied: an adapter's routine may register more types, which wait for the next run.
	const auto registered = InstantiablePlatforms();
	// Adapters start strictly one after another: each has ended or timed out before the next one's
	// object is made.
	for (const auto& [category, entries] : registered) {
		for (const InstantiablePlatformEntry& entry : entries) {
			Engine::SceneObject& object = Engine::SceneObject::Create("Platform");
			object.transform().SetParent(&transform());
			InstantiatedPlatform& created = m_Platforms.emplace_back(entry.Create(object));
			IInstantiablePlatform* adapter = created.Get();
			if (adapter == nullptr) {
				continue;
			}
			const std::string name = adapter->GetName();
			object.SetName(name);
			co_await AwaitSdk(adapter->Instantiate(object), name + "'s start");
		}
	}
}

// Progress is the slowest of three ratios. At 1.5 s of a 3 s minimum the time gives 0.5; a loaded
// scene gives 0.9 / 0.9 = 1; a single loadable at 0.25 gives 0.25, which is the result.
float MobileToolkitStartup::ComputeProgress(const float startTime) const {
	// A minimum time of 0 or less is reached at once.
	const float timeRatio =
	    m_MinSceneLoadingTime > 0.0f ? (Engine::Time::TimeSinceStart() - startTime) / m_MinSceneLoadingTime : 1.0f;
	// The engine reports 0.9 for a loaded scene whose activation is held back.
	const float sceneRatio = m_SceneLoadingOperation.progress() / 0.9f;
	// Without loadables this share counts as complete; averaging an empty list would divide 0 by 0
	// and give NaN.
	float loadablesRatio = 1.0f;
	if (const std::vector<ILoadable*> loadables = Loadables(); !loadables.empty()) {
		float sum = 0.0f;
		for (ILoadable* loadable : loadables) {
			sum += loadable->GetLoadingProgress();
		}
		loadablesRatio = sum / static_cast<float>(loadables.size());
	}
	return std::min({timeRatio, sceneRatio, loadablesRatio});
}

Engine::Routine MobileToolkitStartup::ActivateScene() {
	co_await Engine::Wait::Seconds(0.5f);
	if (IStartupRemoteSettings* remote = StartupFeatures::RemoteSettings()) {
		remote->Timeout();
	}
	m_SceneLoadingOperation.SetAllowSceneActivation(true);
	// Takes the permission back and gives it again, 0.1 s apart, until the load is done. Each turn
	// ends with the permission given, so isDone is always checked while activation is allowed.
	while (!m_SceneLoadingOperation.isDone()) {
		co_await Engine::Wait::Seconds(0.1f);
		m_SceneLoadingOperation.SetAllowSceneActivation(false);
		co_await Engine::Wait::Seconds(0.1f);
		m_SceneLoadingOperation.SetAllowSceneActivation(true);
	}
}
} // namespace Tarvo::MobileToolkit

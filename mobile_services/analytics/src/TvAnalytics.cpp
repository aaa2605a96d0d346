/*
 * Creates the analytics backends once and then repeats every reported event to each of them.
 * Packages first register backend factories and initialisation steps; Initialize, delayed while
 * consent is still to be asked for, turns the factories into backends, runs the steps and sends
 * the session start. After that each reporting call goes through ForEach, which keeps one
 * backend's failure from stopping the rest. The lists are read only during initialisation, so
 * anything registered later is not picked up.
 */
#include "mobile_services/analytics/TvAnalytics.h"

#include "mobile_services/analytics/AnalyticsSettings.h"
#include "mobile_services/analytics/EngineAnalytics.h"

#include "mobile_services/consent/GDPR.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/core/EngineState.h"
#include "engine/core/TypeName.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Tarvo::Analytics {
namespace {
using MobileToolkit::Common::MobileToolkitProfile;
using AskConsentBehaviour = MobileToolkitProfile::AskConsentBehaviour;

// All of the facade's changing state except the OnInitialized event. An engine reset replaces it
// as a whole, registered factories and steps included, so these have to be registered again before
// the next Initialize.
struct FacadeState {
	std::vector<std::pair<std::type_index, std::function<std::unique_ptr<AnalyticsPlatform>()>>> Factories;
	std::vector<std::function<void()>> InitializationSteps;
	std::vector<std::unique_ptr<AnalyticsPlatform>> _EnabledAnalytics;
	bool s_Initialized = false;
	Engine::Subscription ConsentChanged;
};

FacadeState& State() {
	static FacadeState state;
	// Installed once, at the first use of State. The hook assigns to the same object instead of
	// making another, so references returned by State stay valid.
	static const Engine::Subscription resetHook = Engine::EngineState::AddResetHook([] { state = FacadeState{}; });
	return state;
}
} // namespace

void TvAnalytics::AddAnalyticsPlatform(const std::type_index type, Factory factory) {
	std::vector<std::pair<std::type_index, Factory>>& factories = State().Factories;
	const bool listed =
	    std::any_of(factories.begin(), factories.end(),
	                [type](const std::pair<std::type_index, Factory>& entry) { return entry.first == type; });
	// For a type already listed the new factory is dropped and the first one stays; a second entry
	// would create a second backend and send each event twice.
	if (!listed) {
		factories.emplace_back(type, std::move(factory));
	}
}

Engine::Event<TvAnalytics>& TvAnalytics::OnInitialized() {
	static Engine::Event<TvAnalytics> event;
	return event;
}

void TvAnalytics::AddInitializationStep(std::function<void()> step) {
	State().InitializationSteps.push_back(std::move(step));
}

void TvAnalytics::Initialize() {
	// Initialize registers itself as the callback, so the profile is asked again when consent
	// arrives, and only an answer other than ShouldAsk leads on to the body.
	if (MobileToolkitProfile::Instance().AskConsent() == AskConsentBehaviour::ShouldAsk) {
		MobileToolkit::GDPR::AddConsentCallback(
		    MobileToolkit::ConsentCallback::Of<&TvAnalytics::Initialize>("TvAnalytics.Initialize"));
		return;
	}
	InitializeBody();
}

bool TvAnalytics::IsInitialized() {
	return State().s_Initialized;
}

void TvAnalytics::InitializeBody() {
	FacadeState& state = State();
	// Without this check a second call would add every backend again and report another session
	// start.
	if (state.s_Initialized) {
		return;
	}
	// Settings are read only in a development build, where sending needs the switch.
	const bool send = !Debug::isDebugBuild() || AnalyticsSettings::GetSettings().SendAnalyticsInDebug;
	// When sending is off the backend list stays empty, which turns every later ForEach into a
	// loop over nothing; the steps and the event below still run.
	if (send) {
		state._EnabledAnalytics.push_back(std::make_unique<EngineAnalytics>());
		for (const auto& [type, factory] : state.Factories) {
			state._EnabledAnalytics.push_back(factory());
		}
		// Stored consent is passed before the steps and the session start, so backends know it
		// before their first event. In any other state they get no SetConsent here and first hear
		// of consent when it changes.
		if (MobileToolkitProfile::Instance().AskConsent() == AskConsentBehaviour::HasAsked) {
			PassConsent();
		}
		state.ConsentChanged = MobileToolkit::GDPR::OnConsentChanged().Subscribe([] { PassConsent(); });
	}
	// A failed step is logged and the next one still runs. A step must not add another step, since
	// growing the vector could invalidate this loop. The backends already exist, so an event a
	// step reports reaches them ahead of the session start.
	for (const std::function<void()>& step : state.InitializationSteps) {
		try {
			step();
		} catch (const std::exception& error) {
			Debug::LogErrorCat("[TvAnalytics] An initialisation step failed: ", error.what());
		}
	}
	ForEach("LogSession", [](AnalyticsPlatform& backend) { backend.LogSession(); });
	// Set before the event is raised, so that subscribers find IsInitialized true; during the
	// steps it is still false.
	state.s_Initialized = true;
	OnInitialized().Raise();
}

void TvAnalytics::ForgetUser() {
	ForEach("GDPRForgetUser", [](AnalyticsPlatform& backend) { backend.GDPRForgetUser(); });
}

void TvAnalytics::PassConsent() {
	// Read from the profile at each call, so a consent change has to be stored there before it is
	// announced.
	const bool consent = MobileToolkitProfile::Instance().AnalyticsConsent();
	ForEach("SetConsent", [consent](AnalyticsPlatform& backend) { backend.SetConsent(consent); });
}

// Does not look at s_Initialized: early calls do nothing because the list is still empty. The call
// runs before ForEach returns, which is why the methods below can capture their arguments by
// reference. Only exceptions derived from std::exception are caught.
void TvAnalytics::ForEach(const std::string_view operation, const std::function<void(AnalyticsPlatform&)>& call) {
	for (const std::unique_ptr<AnalyticsPlatform>& backend : State()._EnabledAnalytics) {
		try {
			call(*backend);
		} catch (const std::exception& error) {
			// The backend is dereferenced so that typeid gives its actual class, not
			// AnalyticsPlatform.
			Debug::LogErrorCat("[TvAnalytics] ", Engine::TypeNameOf(typeid(*backend)), ".", operation,
			                   " failed: ", error.what());
		}
	}
}

void TvAnalytics::LogLevelStarted(const int32_t level, const std::string_view progressionPhase) {
	ForEach("LogLevelStarted", [&](AnalyticsPlatform& backend) { backend.LogLevelStarted(level, progressionPhase); });
}

void TvAnalytics::LogLevelSuccess(const int32_t level, const std::optional<int32_t> score,
                                  const std::string_view progressionPhase) {
	ForEach("LogLevelSuccess",
	        [&](AnalyticsPlatform& backend) { backend.LogLevelSuccess(level, score, progressionPhase); });
}

void TvAnalytics::LogLevelFailed(const int32_t level, const std::optional<int32_t> score,
                                 const std::string_view progressionPhase) {
	ForEach("LogLevelFailed",
	        [&](AnalyticsPlatform& backend) { backend.LogLevelFailed(level, score, progressionPhase); });
}

void TvAnalytics::LogEvent(const std::string_view eventName) {
	ForEach("LogEvent", [&](AnalyticsPlatform& backend) { backend.LogEvent(eventName); });
}

void TvAnalytics::LogEvent(const std::string_view eventName, const AnalyticsData& data) {
	ForEach("LogEvent", [&](AnalyticsPlatform& backend) { backend.LogEvent(eventName, data); });
}

void TvAnalytics::LogEvent(const std::string_view eventName, const AnalyticsData& data, const float valueToSum) {
	// What becomes of the sum is up to each backend; EngineAnalytics, for one, sends the event
	// without it.
	ForEach("LogEvent", [&](AnalyticsPlatform& backend) { backend.LogEvent(eventName, data, valueToSum); });
}

void TvAnalytics::LogSessionFromNotification(const int32_t notificationID) {
	// This comes in addition to the session start that the initialisation sends, and a
	// notification reported before then is not kept for later.
	ForEach("LogSessionFromNotification",
	        [&](AnalyticsPlatform& backend) { backend.LogSessionFromNotification(notificationID); });
}

void TvAnalytics::LogFloatingSpaceShown(const std::string_view placementID) {
	ForEach("LogFloatingSpaceShown", [&](AnalyticsPlatform& backend) { backend.LogFloatingSpaceShown(placementID); });
}

void TvAnalytics::LogFloatingSpaceClicked(const std::string_view placementID) {
	ForEach("LogFloatingSpaceClicked",
	        [&](AnalyticsPlatform& backend) { backend.LogFloatingSpaceClicked(placementID); });
}

void TvAnalytics::LogAdBannerShown(const std::string_view placementID,
                                   const std::optional<std::string_view> networkID) {
	ForEach("LogAdBannerShown", [&](AnalyticsPlatform& backend) { backend.LogAdBannerShown(placementID, networkID); });
}

void TvAnalytics::LogAdBannerClicked(const std::string_view placementID,
                                     const std::optional<std::string_view> networkID) {
	ForEach("LogAdBannerClicked",
	        [&](AnalyticsPlatform& backend) { backend.LogAdBannerClicked(placementID, networkID); });
}

void TvAnalytics::LogAdInterstitialShown(const std::string_view placementID,
                                         const std::optional<std::string_view> networkID) {
	// The seen count is not passed along: the standard implementation in each backend reads it
	// from the profile, so it should not change while this call runs.
	ForEach("LogAdInterstitialShown",
	        [&](AnalyticsPlatform& backend) { backend.LogAdInterstitialShown(placementID, networkID); });
}

void TvAnalytics::LogAdInterstitialClicked(const std::string_view placementID,
                                           const std::optional<std::string_view> networkID) {
	ForEach("LogAdInterstitialClicked",
	        [&](AnalyticsPlatform& backend) { backend.LogAdInterstitialClicked(placementID, networkID); });
}

void TvAnalytics::LogAdRewardedShown(const std::string_view placementID,
                                     const std::optional<std::string_view> networkID) {
	ForEach("LogAdRewardedShown",
	        [&](AnalyticsPlatform& backend) { backend.LogAdRewardedShown(placementID, networkID); });
}

void TvAnalytics::LogAdRewardedClicked(const std::string_view placementID,
                                       const std::optional<std::string_view> networkID) {
	ForEach("LogAdRewardedClicked",
	        [&](AnalyticsPlatform& backend) { backend.LogAdRewardedClicked(placementID, networkID); });
}

void TvAnalytics::LogCriticalPathInterShown(const int32_t interID) {
	// The id is forwarded without a comparison with MAX_INTER_CRITICAL_PATH, so keeping it in
	// range is up to the caller.
	ForEach("LogCriticalPathInterShown",
	        [&](AnalyticsPlatform& backend) { backend.LogCriticalPathInterShown(interID); });
}

void TvAnalytics::LogCriticalPathInterClosed(const int32_t interID) {
	ForEach("LogCriticalPathInterClosed",
	        [&](AnalyticsPlatform& backend) { backend.LogCriticalPathInterClosed(interID); });
}
} // namespace Tarvo::Analytics

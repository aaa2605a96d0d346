/*
 * Plays an ad network's part for interstitial and rewarded ads, with timing and outcomes taken
 * from the settings. The public calls pick a Kind and share one path: Load marks a unit as loading
 * and answers after a delay, and Show uses up the ready ad and schedules its revenue and closing.
 * Progress is kept in State() per kind and ad unit id, and a show succeeds only after a load has
 * made the unit ready. Callbacks go out through SdkScheduler rather than from inside the call.
 */
#include "sdks/ad_mediation/MediationSdk.h"

#include "MediationState.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/common/SdkScheduler.h"

#include <string>

namespace Sdks::AdMediation {
using Common::JsonObject;
using Common::SdkScheduler;
using Detail::FullScreenUnit;
using Detail::State;

namespace {
enum class Kind { Interstitial = 0, Rewarded = 1 };

// The kinds have separate maps, so one id can be ready as an interstitial and idle as a rewarded
// ad. Lookups with find accept a string_view because the map compares transparently; operator[]
// needs a std::string and adds an idle unit for an unknown id.
std::map<std::string, FullScreenUnit, std::less<>>& UnitsOf(const Kind kind) {
	return kind == Kind::Interstitial ? State().Interstitials : State().RewardedAds;
}

FullScreenCallbacks& CallbacksOf(const Kind kind) {
	return kind == Kind::Interstitial ? MediationSdk::Interstitial() : MediationSdk::Rewarded();
}

std::string_view FormatOf(const Kind kind) {
	return kind == Kind::Interstitial ? "INTER" : "REWARDED";
}

std::string CallbackName(const Kind kind, const std::string_view what) {
	return std::string(kind == Kind::Interstitial ? "OnInterstitial" : "OnRewardedAd") + std::string(what) + "Event";
}

// Uses find, so describing a unit does not add one. The placement is that of the unit's last
// successful show, or empty when it has had none.
AdInfo InfoOf(const Kind kind, const std::string& adUnitId) {
	const auto unit = UnitsOf(kind).find(adUnitId);
	return Detail::MakeAdInfo(adUnitId, FormatOf(kind), unit == UnitsOf(kind).end() ? "" : unit->second.Placement);
}

void Deliver(const Kind kind, const SdkEvent<std::string, AdInfo>& event, const std::string_view what,
             const std::string& adUnitId) {
	const AdInfo info = InfoOf(kind, adUnitId);
	// Recorded before raising, so calls a listener makes from its handler come later in the record
	// than the callback that led to them.
	Detail::RecordCallback(CallbackName(kind, what), adUnitId, &info);
	Detail::Raiser::Raise(event, adUnitId, info);
}

// As with the real networks, an expired ad is dropped without a callback: only a show finds out.
void ExpireLater(const Kind kind, const std::string& adUnitId, const int load) {
	const double lifetime = State().Settings.ReadyAdExpiresAfterSeconds;
	if (lifetime <= 0.0) {
		return;
	}
	SdkScheduler::After(lifetime, [kind, load, adUnitId] {
		FullScreenUnit& unit = UnitsOf(kind)[adUnitId];
		// Both tests matter. If load 1 was shown and load 2 is now ready, the timer of load 1
		// compares 2 with 1 and leaves the new ad alone. If nothing was loaded since, the number
		// still matches, but the show has already cleared Ready.
		if (unit.Load == load && unit.Ready) {
			unit.Ready = false;
			Common::SdkRecord::Write(MediationSdk::RECORD,
			                         JsonObject({{"fault", "AdExpired"}, {"adUnitId", adUnitId}}));
		}
	});
}

void Load(const Kind kind, const std::string_view adUnitId) {
	Detail::RecordCall(kind == Kind::Interstitial ? "LoadInterstitial" : "LoadRewardedAd",
	                   JsonObject({{"adUnitId", adUnitId}}));
	FullScreenUnit& unit = UnitsOf(kind)[std::string(adUnitId)];
	// A repeated load is dropped without a callback of its own, though the call is already in the
	// record.
	if (unit.Loading || unit.Ready || unit.Showing) {
		return;
	}
	unit.Loading = true;
	const int load = ++unit.Load;
	// Owns a copy of the id, since the caller's view may be gone by then, and looks the unit up
	// again instead of holding a reference across the delay.
	SdkScheduler::After(State().Settings.LoadDelaySeconds, [kind, load, id = std::string(adUnitId)] {
		FullScreenUnit& loaded = UnitsOf(kind)[id];
		loaded.Loading = false;
		// Initialisation is judged when the answer is due, not when the load was requested, so a
		// load made shortly before it completes can still succeed.
		if (State().Initialized && Detail::DrawFill()) {
			// Set before the callback, so a listener can show the ad straight from its loaded
			// handler.
			loaded.Ready = true;
			ExpireLater(kind, id, load);
			Deliver(kind, CallbacksOf(kind).OnAdLoadedEvent, "AdLoaded", id);
			return;
		}
		const ErrorInfo error = State().Initialized ? ErrorInfo{204, "No fill"} : ErrorInfo{-1, "SDK not initialized"};
		Detail::RecordCallback(CallbackName(kind, "AdLoadFailed"), id, nullptr, &error);
		Detail::Raiser::Raise(CallbacksOf(kind).OnAdLoadFailedEvent, id, error);
	});
}

void ReportReward(const std::string& adUnitId) {
	const AdInfo info = InfoOf(Kind::Rewarded, adUnitId);
	Detail::RecordCallback("OnRewardedAdReceivedRewardEvent", adUnitId, &info);
	Detail::Raiser::Raise(MediationSdk::Rewarded().OnAdReceivedRewardEvent, adUnitId, Reward{"coins", 1}, info);
}

void Close(const Kind kind, const std::string& adUnitId) {
	const MediationSettings& settings = State().Settings;
	const bool rewards = kind == Kind::Rewarded && settings.RewardEarned;
	if (rewards && !settings.RewardAfterHidden) {
		ReportReward(adUnitId);
	}
	// Cleared before the hidden callback: a listener that loads the next ad from there would
	// otherwise be turned away by the Showing test in Load.
	UnitsOf(kind)[adUnitId].Showing = false;
	Deliver(kind, CallbacksOf(kind).OnAdHiddenEvent, "AdHidden", adUnitId);
	// Repeats the callback and its record, but the reward is still reported once.
	if (settings.SecondHiddenReport) {
		Deliver(kind, CallbacksOf(kind).OnAdHiddenEvent, "AdHidden", adUnitId);
	}
	if (rewards && settings.RewardAfterHidden) {
		ReportReward(adUnitId);
	}
}

void Show(const Kind kind, const std::string_view adUnitId, const std::string_view placement,
          const std::string_view customData) {
	Detail::RecordCall(kind == Kind::Interstitial ? "ShowInterstitial" : "ShowRewardedAd",
	                   JsonObject({{"adUnitId", adUnitId}, {"placement", placement}, {"customData", customData}}));
	FullScreenUnit& unit = UnitsOf(kind)[std::string(adUnitId)];
	// Read before Ready is cleared because it also picks the error: with no ad and DisplayFails
	// both true, the answer is -24, not -23.
	const bool notReady = !unit.Ready;
	if (notReady || State().Settings.DisplayFails) {
		// A failed display uses up the ad too, so another load is needed before the next try.
		unit.Ready = false;
		const ErrorInfo error = notReady ? ErrorInfo{-24, "Ad not ready"} : ErrorInfo{-23, "Display failed"};
		SdkScheduler::After(0.0, [kind, error, id = std::string(adUnitId)] {
			const AdInfo info = InfoOf(kind, id);
			Detail::RecordCallback(CallbackName(kind, "AdDisplayFailed"), id, &info, &error);
			Detail::Raiser::Raise(CallbacksOf(kind).OnAdDisplayFailedEvent, id, error, info);
		});
		return;
	}
	// A second show during this one finds Ready false and fails as not ready, while the first runs
	// on.
	unit.Ready = false;
	unit.Showing = true;
	// InfoOf reads this when the callbacks below are delivered, which is how they carry the
	// placement of this show.
	unit.Placement = std::string(placement);
	const std::string id(adUnitId);
	SdkScheduler::After(0.0,
	                    [kind, id] { Deliver(kind, CallbacksOf(kind).OnAdRevenuePaidEvent, "AdRevenuePaid", id); });
	SdkScheduler::After(State().Settings.ShowSeconds, [kind, id] { Close(kind, id); });
}
} // namespace

void Detail::ClickFullScreenAd(const std::string_view adUnitId) {
	// Checks both kinds, as the same id may be on screen in either map. A tap on a unit that is
	// not showing does nothing.
	for (const Kind kind : {Kind::Interstitial, Kind::Rewarded}) {
		const auto unit = UnitsOf(kind).find(adUnitId);
		if (unit != UnitsOf(kind).end() && unit->second.Showing) {
			SdkScheduler::After(0.0, [kind, id = std::string(adUnitId)] {
				Deliver(kind, CallbacksOf(kind).OnAdClickedEvent, "AdClicked", id);
			});
		}
	}
}

FullScreenCallbacks& MediationSdk::Interstitial() {
	static FullScreenCallbacks callbacks;
	return callbacks;
}

RewardedCallbacks& MediationSdk::Rewarded() {
	static RewardedCallbacks callbacks;
	return callbacks;
}

void MediationSdk::LoadInterstitial(const std::string_view adUnitId) {
	Load(Kind::Interstitial, adUnitId);
}

bool MediationSdk::IsInterstitialReady(const std::string_view adUnitId) {
	const auto unit = State().Interstitials.find(adUnitId);
	return unit != State().Interstitials.end() && unit->second.Ready;
}

void MediationSdk::ShowInterstitial(const std::string_view adUnitId, const std::string_view placement,
                                    const std::string_view customData) {
	Show(Kind::Interstitial, adUnitId, placement, customData);
}

void MediationSdk::LoadRewardedAd(const std::string_view adUnitId) {
	Load(Kind::Rewarded, adUnitId);
}

bool MediationSdk::IsRewardedAdReady(const std::string_view adUnitId) {
	const auto unit = State().RewardedAds.find(adUnitId);
	return unit != State().RewardedAds.end() && unit->second.Ready;
}

void MediationSdk::ShowRewardedAd(const std::string_view adUnitId, const std::string_view placement,
                                  const std::string_view customData) {
	Show(Kind::Rewarded, adUnitId, placement, customData);
}
} // namespace Sdks::AdMediation

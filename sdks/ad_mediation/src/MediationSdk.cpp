/*
 * Simulates the banner, initialisation and recording side of an ad SDK over one shared state, with
 * delayed work run by the scheduler. Calls that act write their record before checking whether
 * there is anything to do, so ignored calls show up as well. Delayed work carries a unit id
 * instead of a pointer and looks the banner up when it must still exist; a life number tells a
 * recreated banner from the one that scheduled the work. A callback is recorded first and then
 * raised.
 */
#include "sdks/ad_mediation/MediationSdk.h"

#include "MediationState.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/common/SdkScheduler.h"
#include "sdks/common/SdkState.h"

#include <utility>

namespace Sdks::AdMediation {
using Common::JsonObject;
using Common::SdkScheduler;
using Detail::State;

namespace Detail {
MediationState& State() {
	return Common::StateResetWithEngine<MediationState>();
}

// Reseeds only when the Seed setting differs from the one last used, so assigning the same seed
// again does not restart the sequence.
bool DrawFill() {
	MediationState& state = State();
	if (state.SeededWith != state.Settings.Seed) {
		state.FillDraws.seed(state.Settings.Seed);
		state.SeededWith = state.Settings.Seed;
	}
	const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(state.FillDraws);
	// The draw lies in [0, 1) and the comparison is strict, so a rate of 1 fills every load and a
	// rate of 0 none.
	return draw < state.Settings.FillRate;
}

// Network and revenue are read from the settings at the time of the callback, so a changed setting
// also affects ads that are already loaded.
AdInfo MakeAdInfo(const std::string_view adUnitId, const std::string_view format, const std::string_view placement) {
	const MediationSettings& settings = State().Settings;
	return AdInfo{settings.NetworkName, std::string(adUnitId), std::string(placement), std::string(format),
	              settings.Revenue};
}

void RecordCall(const std::string_view call, Engine::Json details) {
	Engine::Json entry = JsonObject({{"call", call}});
	for (const auto& [key, value] : details.Items()) {
		entry.Set(key, value);
	}
	Common::SdkRecord::Write(MediationSdk::RECORD, std::move(entry));
}

// Either pointer may be null, which leaves its fields out of the record.
void RecordCallback(const std::string_view callback, const std::string_view adUnitId, const AdInfo* info,
                    const ErrorInfo* error) {
	Engine::Json entry = JsonObject({{"callback", callback}, {"adUnitId", adUnitId}});
	if (info != nullptr) {
		entry.Set("format", info->AdFormat);
		entry.Set("network", info->NetworkName);
		entry.Set("placement", info->Placement);
		entry.Set("revenue", info->Revenue);
		entry.Set("currency", "USD");
	}
	if (error != nullptr) {
		entry.Set("error", error->ToString());
	}
	Common::SdkRecord::Write(MediationSdk::RECORD, std::move(entry));
}
} // namespace Detail

namespace {
constexpr std::string_view BANNER_FORMAT = "BANNER";

void DeliverBanner(const SdkEvent<std::string, AdInfo>& event, std::string_view callback, const std::string& adUnitId) {
	const AdInfo info = Detail::MakeAdInfo(adUnitId, BANNER_FORMAT, "");
	// Written before the raise, so calls a handler makes appear after the callback that led to
	// them. Record and handlers share the same info.
	Detail::RecordCallback(callback, adUnitId, &info);
	Detail::Raiser::Raise(event, adUnitId, info);
}

// One load of the banner's ad, then the next one a refresh later, for as long as this banner lives.
void LoadBannerAd(const std::string adUnitId, const int life, const double delay) {
	SdkScheduler::After(delay, [adUnitId, life] {
		const auto banner = State().Banners.find(adUnitId);
		// During the delay the banner may have been destroyed, or destroyed and created again. If
		// life 1 was replaced by life 2, this chain ends here and the new banner's own chain
		// carries on; otherwise the unit would refresh twice per interval.
		if (banner == State().Banners.end() || banner->second.Life != life) {
			return;
		}
		if (Detail::DrawFill()) {
			// A banner shown from inside the loaded callback reports its impression through that show.
			const bool visibleBefore = banner->second.Visible;
			// Set before the raise, so a handler that shows the banner or asks for its layout
			// finds it loaded.
			banner->second.Loaded = true;
			DeliverBanner(MediationSdk::Banner().OnAdLoadedEvent, "OnBannerAdLoadedEvent", adUnitId);
			// The handler may have hidden or destroyed the banner, which can invalidate the
			// iterator, so it is looked up again.
			if (visibleBefore && State().Banners.contains(adUnitId) && State().Banners.find(adUnitId)->second.Visible) {
				DeliverBanner(MediationSdk::Banner().OnAdRevenuePaidEvent, "OnBannerAdRevenuePaidEvent", adUnitId);
			}
		} else {
			// Loaded stays as it was, so a banner with an earlier ad keeps it, and its layout,
			// through a failed refresh.
			const ErrorInfo error{204, "No fill"};
			Detail::RecordCallback("OnBannerAdLoadFailedEvent", adUnitId, nullptr, &error);
			Detail::Raiser::Raise(MediationSdk::Banner().OnAdLoadFailedEvent, adUnitId, error);
		}
		// Runs after success and failure alike. If a handler destroyed the banner, the next round
		// finds that out and stops. The interval is read afresh each time.
		LoadBannerAd(adUnitId, life, State().Settings.BannerRefreshSeconds);
	});
}
} // namespace

std::string ErrorInfo::ToString() const {
	return "ErrorInfo(code=" + std::to_string(Code) + ", message=" + Message + ")";
}

MediationSettings& MediationSdk::Settings() {
	return State().Settings;
}

SdkEvent<SdkConfiguration>& MediationSdk::OnSdkInitializedEvent() {
	// Kept outside the resettable state, so resetting that state does not in itself remove
	// handlers. The banner callbacks below work the same way.
	static SdkEvent<SdkConfiguration> event;
	return event;
}

BannerCallbacks& MediationSdk::Banner() {
	static BannerCallbacks callbacks;
	return callbacks;
}

void MediationSdk::SetSdkKey(const std::string_view sdkKey) {
	// Just the presence of a key is stored; an empty one counts as absent.
	State().HasSdkKey = !sdkKey.empty();
	Detail::RecordCall("SetSdkKey", JsonObject({{"sdkKey", sdkKey.empty() ? "absent" : "present"}}));
}

void MediationSdk::InitializeSdk() {
	Detail::RecordCall("InitializeSdk", JsonObject({{"sdkKey", State().HasSdkKey ? "present" : "absent"}}));
	// A repeated call is recorded but schedules nothing, so the event is not raised a second time.
	if (State().Initializing || State().Initialized) {
		return;
	}
	// Set before the branch that never answers, so later calls count as repeats there too.
	State().Initializing = true;
	if (State().Settings.InitializationNeverAnswers) {
		return;
	}
	SdkScheduler::After(State().Settings.InitializationDelaySeconds, [] {
		// Both flags change before the raise, so a handler already sees IsInitialized return true.
		State().Initializing = false;
		State().Initialized = true;
		const SdkConfiguration configuration{true, "US"};
		Common::SdkRecord::Write(RECORD, JsonObject({{"callback", "OnSdkInitializedEvent"}}));
		Detail::Raiser::Raise(OnSdkInitializedEvent(), configuration);
	});
}

bool MediationSdk::IsInitialized() {
	return State().Initialized;
}

void MediationSdk::SetHasUserConsent(const bool hasUserConsent) {
	Detail::RecordCall("SetHasUserConsent", JsonObject({{"hasUserConsent", hasUserConsent}}));
}

void MediationSdk::CreateBanner(const std::string_view adUnitId, const BannerPosition position) {
	Detail::RecordCall("CreateBanner", JsonObject({{"adUnitId", adUnitId}, {"position", static_cast<int>(position)}}));
	// Creating an existing unit again changes nothing: the first position and load chain stay.
	if (State().Banners.contains(adUnitId)) {
		return;
	}
	// A new number for each created banner, so work left over from an earlier one with the same id
	// can be told apart.
	const int life = State().NextLife++;
	State().Banners.emplace(std::string(adUnitId), Detail::BannerUnit{position, false, false, life});
	LoadBannerAd(std::string(adUnitId), life, State().Settings.LoadDelaySeconds);
}

void MediationSdk::SetBannerBackgroundColor(const std::string_view adUnitId, const Engine::Color color) {
	Engine::Json rgba = Engine::Json::MakeArray();
	for (const float channel : {color.r, color.g, color.b, color.a}) {
		rgba.PushBack(static_cast<double>(channel));
	}
	Detail::RecordCall("SetBannerBackgroundColor", JsonObject({{"adUnitId", adUnitId}, {"color", rgba}}));
}

void MediationSdk::ShowBanner(const std::string_view adUnitId) {
	Detail::RecordCall("ShowBanner", JsonObject({{"adUnitId", adUnitId}}));
	const auto banner = State().Banners.find(adUnitId);
	// Showing a visible banner earns nothing, but hiding it and showing it again counts as a new
	// impression. If no ad has loaded yet, the load that later succeeds reports the impression
	// instead.
	if (banner == State().Banners.end() || banner->second.Visible) {
		return;
	}
	banner->second.Visible = true;
	if (banner->second.Loaded) {
		// A loaded banner coming into view is a paid impression, reported like any callback on a later frame.
		SdkScheduler::After(0.0, [id = std::string(adUnitId)] {
			if (State().Banners.contains(id)) {
				DeliverBanner(Banner().OnAdRevenuePaidEvent, "OnBannerAdRevenuePaidEvent", id);
			}
		});
	}
}

void MediationSdk::HideBanner(const std::string_view adUnitId) {
	Detail::RecordCall("HideBanner", JsonObject({{"adUnitId", adUnitId}}));
	const auto banner = State().Banners.find(adUnitId);
	if (banner != State().Banners.end()) {
		// The load chain keeps running while hidden; those refreshes raise the loaded callback but
		// no revenue.
		banner->second.Visible = false;
	}
}

void MediationSdk::DestroyBanner(const std::string_view adUnitId) {
	Detail::RecordCall("DestroyBanner", JsonObject({{"adUnitId", adUnitId}}));
	const auto banner = State().Banners.find(adUnitId);
	if (banner != State().Banners.end()) {
		// Erasing is enough to end the refreshes, as the pending load finds no banner with its
		// life.
		State().Banners.erase(banner);
	}
}

Engine::Rect MediationSdk::GetBannerLayout(const std::string_view adUnitId) {
	const auto banner = State().Banners.find(adUnitId);
	// Depends on loading, not visibility, so a hidden banner with an ad still reports its size.
	if (banner == State().Banners.end() || !banner->second.Loaded) {
		return Engine::Rect{};
	}
	return Engine::Rect{0.0f, 0.0f, State().Settings.BannerWidth, State().Settings.BannerHeight};
}

void MediationSdk::ClickAd(const std::string_view adUnitId) {
	Detail::RecordCall("ClickAd", JsonObject({{"adUnitId", adUnitId}}));
	const auto banner = State().Banners.find(adUnitId);
	// A banner that is hidden or has no ad cannot be tapped, and the call then goes to the
	// full-screen ads.
	if (banner != State().Banners.end() && banner->second.Visible && banner->second.Loaded) {
		// Copied because the view may no longer be valid when the delayed callbacks run.
		const std::string id(adUnitId);
		const int life = banner->second.Life;
		SdkScheduler::After(0.0, [id] { DeliverBanner(Banner().OnAdClickedEvent, "OnBannerAdClickedEvent", id); });
		// ShowSeconds leaves time for the banner to be destroyed or replaced, so the collapse is
		// reported only for the same life that was tapped.
		SdkScheduler::After(State().Settings.ShowSeconds, [id, life] {
			const auto live = State().Banners.find(id);
			if (live != State().Banners.end() && live->second.Life == life) {
				DeliverBanner(Banner().OnAdCollapsedEvent, "OnBannerAdCollapsedEvent", id);
			}
		});
		return;
	}
	Detail::ClickFullScreenAd(adUnitId);
}
} // namespace Sdks::AdMediation

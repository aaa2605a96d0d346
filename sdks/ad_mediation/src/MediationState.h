#pragma once

#include "sdks/ad_mediation/MediationSdk.h"

#include "engine/json/Json.h"

#include <map>
#include <random>
#include <string>

namespace Sdks::AdMediation::Detail {
struct BannerUnit {
	BannerPosition Position = BannerPosition::TopLeft;
	bool Visible = false;
	bool Loaded = false;
	// Moves on when the banner is destroyed, so its pending refresh finds a stale number and stops.
	int Life = 0;
};

struct FullScreenUnit {
	// Moves on at every load, so an expiry meant for an earlier ad finds a stale number and does nothing.
	int Load = 0;
	bool Loading = false;
	bool Ready = false;
	bool Showing = false;
	std::string Placement;
};

struct MediationState {
	MediationSettings Settings;
	std::mt19937 FillDraws{1};
	std::uint32_t SeededWith = 1;
	bool HasSdkKey = false;
	bool Initializing = false;
	bool Initialized = false;
	std::map<std::string, BannerUnit, std::less<>> Banners;
	std::map<std::string, FullScreenUnit, std::less<>> Interstitials;
	std::map<std::string, FullScreenUnit, std::less<>> RewardedAds;
	int NextLife = 1;
};

/// The one friend that may raise the SDK's events.
struct Raiser {
	template <typename... Args, typename... Values>
	static void Raise(const SdkEvent<Args...>& event, Values&&... values) {
		event.Raise(std::forward<Values>(values)...);
	}
};

[[nodiscard]] MediationState& State();
/// Whether a load gets an ad under the fill rate.
[[nodiscard]] bool DrawFill();
[[nodiscard]] AdInfo MakeAdInfo(std::string_view adUnitId, std::string_view format, std::string_view placement);
void RecordCall(std::string_view call, Engine::Json details = Engine::Json::MakeObject());
void RecordCallback(std::string_view callback, std::string_view adUnitId, const AdInfo* info,
                    const ErrorInfo* error = nullptr);
/// The player taps the full-screen ad of the unit, when one is on screen.
void ClickFullScreenAd(std::string_view adUnitId);
} // namespace Sdks::AdMediation::Detail

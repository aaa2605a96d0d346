/*
 * Holds the ad configuration: enabled kinds, pacing limits, provider ids by placement name, and a
 * table of free-form text settings. FromJson keeps the current value of a simple member the JSON
 * lacks, so the values set at construction act as defaults. Placements have one table per platform
 * and ad kind, in an older name-to-id form and a newer one; InitializePlacements moves the older
 * into the newer, and GetPlacementID reads only the newer. The typed getters share FindSetting and
 * return the caller's default for a missing key.
 */
#include "mobile_services/ads/AdSettings.h"

#include "mobile_services/internet_checker/InternetChecker.h"

#include "foundations/core/Debug.h"
#include "foundations/serializable_dictionaries/DictionaryJson.h"

#include <cmath>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Tarvo::MobileToolkit::Ads {
namespace {
using SerializableDictionaries::DictionaryJson;

[[noreturn]] void UnexpectedAdType() {
	throw std::invalid_argument("[AdSettings] Unexpected AdType");
}

// Accepts a text only if the number uses all of it: "30" gives 30, while "30s", " 30", "+30" and
// an empty text give nothing, as does a value too large for T. The result does not depend on the
// locale.
template <typename T> std::optional<T> ParseWhole(const std::string_view text) {
	T value{};
	const char* end = text.data() + text.size();
	const std::from_chars_result parsed = std::from_chars(text.data(), end, value);
	if (parsed.ec != std::errc() || parsed.ptr != end || text.empty()) {
		return std::nullopt;
	}
	return value;
}

// Reads four groups of three decimal digits: red, green, blue, alpha. "255128000255" gives 1,
// about 0.502, 0 and 1. Characters after the twelfth are ignored.
std::optional<Engine::Color> ParseColor(const std::string_view text) {
	if (text.size() < 12) {
		return std::nullopt;
	}
	float channels[4];
	for (int i = 0; i < 4; ++i) {
		const std::string_view group = text.substr(static_cast<std::size_t>(i) * 3, 3);
		const std::optional<int32_t> number = ParseWhole<int32_t>(group);
		// The digit test is needed besides the parse, which would accept a signed group such as
		// "-12".
		if (!number || group.find_first_not_of("0123456789") != std::string_view::npos) {
			return std::nullopt;
		}
		channels[i] = static_cast<float>(*number) / 255.0f;
	}
	return Engine::Color(channels[0], channels[1], channels[2], channels[3]);
}
} // namespace

void Placement::FromJson(const Engine::Json& json, Placement& placement) {
	placement.InternationalPlacementID = json.GetString("InternationalPlacementID", placement.InternationalPlacementID);
	placement.ChinesePlacementID = json.GetString("ChinesePlacementID", placement.ChinesePlacementID);
}

AdSettings::AdSettings() {
	InitializePlacements();
}

const AdSettings& AdSettings::GetSettings() {
	return MTSettingsFile::GetSettings<AdSettings>(RESOURCES_PATH, ASSETS_PATH);
}

// Old and new placement tables are read separately and nothing moves between them here; entries
// read into an old table stay there until InitializePlacements runs.
void AdSettings::FromJson(const Engine::Json& json, AdSettings& settings) {
	settings.MainAdPlatformClassName = json.GetString("MainAdPlatformClassName", settings.MainAdPlatformClassName);
	settings.EnableBanners = json.GetBool("EnableBanners", settings.EnableBanners);
	settings.EnableInterstitials = json.GetBool("EnableInterstitials", settings.EnableInterstitials);
	settings.EnableRewardedVideos = json.GetBool("EnableRewardedVideos", settings.EnableRewardedVideos);
	const std::pair<const char*, OldTable*> oldTables[] = {
	    {"m_BannerPlacements_iOS", settings.m_BannerPlacements_iOS.get()},
	    {"m_InterstitialPlacements_iOS", settings.m_InterstitialPlacements_iOS.get()},
	    {"m_RewardedPlacements_iOS", settings.m_RewardedPlacements_iOS.get()},
	    {"m_BannerPlacements_Android", settings.m_BannerPlacements_Android.get()},
	    {"m_InterstitialPlacements_Android", settings.m_InterstitialPlacements_Android.get()},
	    {"m_RewardedPlacements_Android", settings.m_RewardedPlacements_Android.get()},
	};
	for (const auto& [name, table] : oldTables) {
		if (const Engine::Json* stored = json.Find(name)) {
			DictionaryJson::Read(*stored, *table, name);
		}
	}
	const std::pair<const char*, PlacementDictionary*> newTables[] = {
	    {"m_NewBannerPlacements_iOS", settings.m_NewBannerPlacements_iOS.get()},
	    {"m_NewInterstitialPlacements_iOS", settings.m_NewInterstitialPlacements_iOS.get()},
	    {"m_NewRewardedPlacements_iOS", settings.m_NewRewardedPlacements_iOS.get()},
	    {"m_NewBannerPlacements_Android", settings.m_NewBannerPlacements_Android.get()},
	    {"m_NewInterstitialPlacements_Android", settings.m_NewInterstitialPlacements_Android.get()},
	    {"m_NewRewardedPlacements_Android", settings.m_NewRewardedPlacements_Android.get()},
	};
	for (const auto& [name, table] : newTables) {
		if (const Engine::Json* stored = json.Find(name)) {
			DictionaryJson::Read(*stored, *table, name);
		}
	}
	settings.ShowBannerOnLoad = json.GetBool("ShowBannerOnLoad", settings.ShowBannerOnLoad);
	settings.MaxTriesBetweenInterstitials =
	    json.GetInt("MaxTriesBetweenInterstitials", settings.MaxTriesBetweenInterstitials);
	settings.MaxTimeBetweenFullScreenAd =
	    json.GetInt("MaxTimeBetweenFullScreenAd", settings.MaxTimeBetweenFullScreenAd);
	settings.FakeInterstitialsAvailable =
	    json.GetBool("FakeInterstitialsAvailable", settings.FakeInterstitialsAvailable);
	settings.FakeRewardedVideosAvailable =
	    json.GetBool("FakeRewardedVideosAvailable", settings.FakeRewardedVideosAvailable);
	settings.EnableConnectionPlacements =
	    json.GetBool("EnableConnectionPlacements", settings.EnableConnectionPlacements);
	if (const Engine::Json* stored = json.Find("m_Settings")) {
		DictionaryJson::Read(*stored, *settings.m_Settings, "m_Settings");
	}
}

// Handles each old and new table pair on its own. An empty old table means the new one only gets
// whichever default names it lacks, so existing entries survive and repeated calls change nothing
// more.
void AdSettings::InitializePlacements() {
	const std::pair<OldTable*, PlacementDictionary*> pairs[] = {
	    {m_BannerPlacements_iOS.get(), m_NewBannerPlacements_iOS.get()},
	    {m_InterstitialPlacements_iOS.get(), m_NewInterstitialPlacements_iOS.get()},
	    {m_RewardedPlacements_iOS.get(), m_NewRewardedPlacements_iOS.get()},
	    {m_BannerPlacements_Android.get(), m_NewBannerPlacements_Android.get()},
	    {m_InterstitialPlacements_Android.get(), m_NewInterstitialPlacements_Android.get()},
	    {m_RewardedPlacements_Android.get(), m_NewRewardedPlacements_Android.get()},
	};
	const std::string defaultName(DEFAULT_PLACEMENT);
	const std::string defaultLQ = DEFAULT_PLACEMENT_LQ();
	for (const auto& [earlier, placements] : pairs) {
		if (earlier->Count() == 0) {
			if (!placements->ContainsKey(defaultName)) {
				placements->Add(defaultName, Placement(defaultName, defaultName));
			}
			if (!placements->ContainsKey(defaultLQ)) {
				placements->Add(defaultLQ, Placement(defaultLQ, defaultLQ));
			}
			continue;
		}
		// An old entry "menu" with id "42" becomes "menu" with "42" as its international id and
		// the default name as its Chinese one, replacing a new entry of that name. Clearing the
		// old table afterwards keeps the next call from overwriting later changes.
		for (const auto& [name, id] : *earlier) {
			placements->Set(name, Placement(id, defaultName));
		}
		earlier->Clear();
	}
}

// Only interstitials have a low-quality default, used when connection placements are enabled and
// the connection is not high quality.
std::string AdSettings::GetDefaultPlacementName(const AdType adType) const {
	if (adType == AdType::Interstitial && EnableConnectionPlacements && !InternetChecker::HasHQConnection()) {
		return DEFAULT_PLACEMENT_LQ();
	}
	return std::string(DEFAULT_PLACEMENT);
}

// An unknown name falls back to the kind's default, which is not checked again, so the tables must
// hold the default names. FloatingSpace has no table and throws.
std::string AdSettings::GetPlacementID(const AdType adType, const std::string_view placementName) const {
	const PlacementDictionary& placements = GetPlacementDictionary(adType);
	std::string name(placementName);
	if (!placements.ContainsKey(name)) {
		name = GetDefaultPlacementName(adType);
	}
	return placements[name].InternationalPlacementID;
}

// Without a platform argument, the Android tables are used.
const PlacementDictionary& AdSettings::GetPlacementDictionary(const AdType adType) const {
	return GetPlacementDictionary(Engine::Platform::Android, adType);
}

// Any platform other than Android gets the iOS tables.
const PlacementDictionary& AdSettings::GetPlacementDictionary(const Engine::Platform platform,
                                                              const AdType adType) const {
	const bool android = platform == Engine::Platform::Android;
	switch (adType) {
	case AdType::Banner: return android ? *m_NewBannerPlacements_Android : *m_NewBannerPlacements_iOS;
	case AdType::Interstitial: return android ? *m_NewInterstitialPlacements_Android : *m_NewInterstitialPlacements_iOS;
	case AdType::RewardedVideo: return android ? *m_NewRewardedPlacements_Android : *m_NewRewardedPlacements_iOS;
	default: UnexpectedAdType();
	}
}

const AdSettings::OldTable& AdSettings::GetOldPlacementDictionary(const AdType adType) const {
	return GetOldPlacementDictionary(Engine::Platform::Android, adType);
}

const AdSettings::OldTable& AdSettings::GetOldPlacementDictionary(const Engine::Platform platform,
                                                                  const AdType adType) const {
	const bool android = platform == Engine::Platform::Android;
	switch (adType) {
	case AdType::Banner: return android ? *m_BannerPlacements_Android : *m_BannerPlacements_iOS;
	case AdType::Interstitial: return android ? *m_InterstitialPlacements_Android : *m_InterstitialPlacements_iOS;
	case AdType::RewardedVideo: return android ? *m_RewardedPlacements_Android : *m_RewardedPlacements_iOS;
	default: UnexpectedAdType();
	}
}

bool AdSettings::ShouldUseLQPlacement(const AdType adType) const {
	return IsSupportedLQPlacementType(adType) && EnableConnectionPlacements && CheckInternetConnection();
}

// True means that the connection is not high quality, which is the case where the low-quality
// placement applies.
bool AdSettings::CheckInternetConnection() {
	return !InternetChecker::HasHQConnection();
}

// Null when there is no map or no such key. The result points into the map, so use it before the
// settings table changes.
const std::string* AdSettings::FindSetting(const std::string_view key) const {
	const SettingsDictionary::Map* map = m_Settings->AsDictionary();
	if (map == nullptr) {
		return nullptr;
	}
	const auto found = map->find(std::string(key));
	return found == map->end() ? nullptr : &found->second;
}

void AdSettings::WarnUnparsable(const std::string_view key, const std::string_view type) {
	Debug::LogWarningCat("[AdSettings] The setting ", key, " is not ", type, "; using its default");
}

// A missing key gives the default silently; a text that is not a whole integer, such as "3.5",
// also logs a warning. The float and colour getters follow the same pattern.
int32_t AdSettings::GetSettingsAsInt(const std::string_view key, const int32_t defaultValue) const {
	const std::string* text = FindSetting(key);
	if (text == nullptr) {
		return defaultValue;
	}
	const std::optional<int32_t> value = ParseWhole<int32_t>(*text);
	if (!value) {
		WarnUnparsable(key, "an integer");
		return defaultValue;
	}
	return *value;
}

// A stored empty text is returned as it is; only a missing key gives the default.
std::optional<std::string> AdSettings::GetSettingsAsString(const std::string_view key,
                                                           std::optional<std::string> defaultValue) const {
	const std::string* text = FindSetting(key);
	return text == nullptr ? std::move(defaultValue) : std::optional<std::string>(*text);
}

// Only the exact text "True" is true. A stored "true" or "1" gives false, without a warning and
// even when the default is true.
bool AdSettings::GetSettingsAsBool(const std::string_view key, const bool defaultValue) const {
	const std::string* text = FindSetting(key);
	return text == nullptr ? defaultValue : *text == "True";
}

float AdSettings::GetSettingsAsFloat(const std::string_view key, const float defaultValue) const {
	const std::string* text = FindSetting(key);
	if (text == nullptr) {
		return defaultValue;
	}
	const std::optional<float> value = ParseWhole<float>(*text);
	if (!value) {
		WarnUnparsable(key, "a number");
		return defaultValue;
	}
	return *value;
}

Engine::Color AdSettings::GetSettingsAsColor(const std::string_view key, const Engine::Color defaultValue) const {
	const std::string* text = FindSetting(key);
	if (text == nullptr) {
		return defaultValue;
	}
	const std::optional<Engine::Color> value = ParseColor(*text);
	if (!value) {
		WarnUnparsable(key, "a colour");
		return defaultValue;
	}
	return *value;
}

// Unlike GetSettingsAsColor, it has no default to fall back on, so a text ParseColor refuses
// throws.
Engine::Color AdSettings::ToColor(const std::string_view text) {
	const std::optional<Engine::Color> color = ParseColor(text);
	if (!color) {
		throw std::invalid_argument("[AdSettings] Not a colour text");
	}
	return *color;
}

// Writes the form ParseColor reads. Channels from 0 to 1 become 000 to 255: a channel of 0.5 is
// 127.5 and is written as 128.
std::string AdSettings::ToString(const Engine::Color& color) {
	std::string text;
	for (const float channel : {color.r, color.g, color.b, color.a}) {
		// lrint rounds halves to the even neighbour in the default rounding mode.
		const long value = std::lrint(static_cast<double>(channel * 255.0f));
		std::string digits = std::to_string(value);
		// ParseColor finds the channels by position, so short numbers need leading zeros: 7
		// becomes "007".
		if (digits.size() < 3) {
			digits.insert(0, 3 - digits.size(), '0');
		}
		text += digits;
	}
	return text;
}
} // namespace Tarvo::MobileToolkit::Ads

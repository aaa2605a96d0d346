#pragma once

#include "mobile_services/ads/AdSettingsAttribute.h"
#include "mobile_services/ads/AdType.h"
#include "mobile_services/ads/Placement.h"

#include "mobile_services/toolkit_manager/MTSettingsFile.h"

#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/serialization/IStoreHooks.h"
#include "foundations/serializable_dictionaries/SerializableDictionaryV1.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tarvo::MobileToolkit::Ads {
class AdPlatform;

/// The ad settings asset "MTAdSettings": the platform, the enabled kinds, pacing, the placement tables and the
/// platform's settings table. Numbers in the settings table are read and written in the invariant culture.
class AdSettings : public MTSettingsFile, public Engine::IStoreHooks {
public:
	/// Field name to text.
	class SettingsDictionary final
	    : public SerializableDictionaries::V1::SerializableDictionary<std::string, std::string> {};

	static constexpr std::string_view ASSETS_PATH = "Assets/TarvoConfig/Resources/MTAdSettings.asset";
	static constexpr std::string_view RESOURCES_PATH = "MTAdSettings";
	static constexpr std::string_view DEFAULT_PLACEMENT = "default";
	static constexpr std::string_view LQ_PLACEMENT_SUFFIX = "_lq";
	/// "default_lq": the interstitials' default placement on a poor connection.
	[[nodiscard]] static std::string DEFAULT_PLACEMENT_LQ() {
		return std::string(DEFAULT_PLACEMENT) + std::string(LQ_PLACEMENT_SUFFIX);
	}

	/// Both default placements in every empty table.
	AdSettings();

	/// The asset (a fresh asset's defaults, after one error, when it is missing).
	[[nodiscard]] static const AdSettings& GetSettings();
	/// Members of the same names; the tables as serializable dictionaries. The placement migration runs after.
	static void FromJson(const Engine::Json& json, AdSettings& settings);

	/// "default_lq" for an interstitial when connection placements are on and the connection is poor, else
	/// "default".
	[[nodiscard]] std::string GetDefaultPlacementName(AdType adType) const;
	/// The international id of the name's entry, or of the default name's when the name is missing; a missing
	/// default entry raises the table's missing-key error; FloatingSpace raises "[AdSettings] Unexpected AdType".
	[[nodiscard]] std::string GetPlacementID(AdType adType, std::string_view placementName) const;
	/// The Android placement table of the kind; FloatingSpace raises "[AdSettings] Unexpected AdType".
	[[nodiscard]] const PlacementDictionary& GetPlacementDictionary(AdType adType) const;
	/// The Android table on Android, the iOS table on every other platform.
	[[nodiscard]] const PlacementDictionary& GetPlacementDictionary(Engine::Platform platform, AdType adType) const;
	[[nodiscard]] const SerializableDictionaries::V1::StringStringDictionary&
	GetOldPlacementDictionary(AdType adType) const;
	[[nodiscard]] const SerializableDictionaries::V1::StringStringDictionary&
	GetOldPlacementDictionary(Engine::Platform platform, AdType adType) const;
	[[nodiscard]] bool ShouldUseLQPlacement(AdType adType) const;
	[[nodiscard]] static bool IsSupportedLQPlacementType(AdType adType) { return adType == AdType::Interstitial; }
	[[nodiscard]] static bool CheckInternetConnection();

	/// Stores the value's invariant text under key, replacing.
	template <typename T> void SetSettings(std::string_view key, const T& value);
	/// Each gives defaultValue when the key is absent and, with a warning naming the key, when its text does not
	/// parse as the type.
	[[nodiscard]] int32_t GetSettingsAsInt(std::string_view key, int32_t defaultValue) const;
	[[nodiscard]] std::optional<std::string> GetSettingsAsString(std::string_view key,
	                                                             std::optional<std::string> defaultValue) const;
	/// True exactly when the text is "True".
	[[nodiscard]] bool GetSettingsAsBool(std::string_view key, bool defaultValue) const;
	[[nodiscard]] float GetSettingsAsFloat(std::string_view key, float defaultValue) const;
	[[nodiscard]] Engine::Color GetSettingsAsColor(std::string_view key, Engine::Color defaultValue) const;

	/// Four groups of three decimal digits (red, green, blue, alpha), each over 255; raises std::invalid_argument
	/// for a text shorter than 12 characters or with other characters there.
	[[nodiscard]] static Engine::Color ToColor(std::string_view text);
	/// Each channel times 255 to the nearest integer (halves to even), at least three digits: "255255255255".
	[[nodiscard]] static std::string ToString(const Engine::Color& color);

	/// Sets every marked field of the platform from the settings table under the field's name; a field whose key
	/// is absent gets the type's default (0, none, false, 0, member 0, transparent black).
	static void LoadSettingsIntoObject(AdPlatform& caller);

	/// Fills empty placement tables with both default entries, and moves the entries of earlier-form tables into
	/// the placement tables (emptying the earlier ones).
	void InitializePlacements();

	void OnBeforeStore() override {}
	void OnAfterLoad() override { InitializePlacements(); }

	std::string MainAdPlatformClassName;
	bool EnableBanners = false;
	bool EnableInterstitials = false;
	bool EnableRewardedVideos = false;
	using OldTable = SerializableDictionaries::V1::StringStringDictionary;
	std::unique_ptr<OldTable> m_BannerPlacements_iOS = OldTable::New<OldTable>();
	std::unique_ptr<OldTable> m_InterstitialPlacements_iOS = OldTable::New<OldTable>();
	std::unique_ptr<OldTable> m_RewardedPlacements_iOS = OldTable::New<OldTable>();
	std::unique_ptr<OldTable> m_BannerPlacements_Android = OldTable::New<OldTable>();
	std::unique_ptr<OldTable> m_InterstitialPlacements_Android = OldTable::New<OldTable>();
	std::unique_ptr<OldTable> m_RewardedPlacements_Android = OldTable::New<OldTable>();
	std::unique_ptr<PlacementDictionary> m_NewBannerPlacements_iOS = PlacementDictionary::New<PlacementDictionary>();
	std::unique_ptr<PlacementDictionary> m_NewInterstitialPlacements_iOS =
	    PlacementDictionary::New<PlacementDictionary>();
	std::unique_ptr<PlacementDictionary> m_NewRewardedPlacements_iOS = PlacementDictionary::New<PlacementDictionary>();
	std::unique_ptr<PlacementDictionary> m_NewBannerPlacements_Android =
	    PlacementDictionary::New<PlacementDictionary>();
	std::unique_ptr<PlacementDictionary> m_NewInterstitialPlacements_Android =
	    PlacementDictionary::New<PlacementDictionary>();
	std::unique_ptr<PlacementDictionary> m_NewRewardedPlacements_Android =
	    PlacementDictionary::New<PlacementDictionary>();
	bool ShowBannerOnLoad = false;
	int32_t MaxTriesBetweenInterstitials = 0;
	int32_t MaxTimeBetweenFullScreenAd = 0;
	bool FakeInterstitialsAvailable = true;
	bool FakeRewardedVideosAvailable = true;
	bool EnableConnectionPlacements = false;
	std::unique_ptr<SettingsDictionary> m_Settings = SettingsDictionary::New<SettingsDictionary>();

private:
	/// The stored text of key, or none.
	[[nodiscard]] const std::string* FindSetting(std::string_view key) const;
	static void WarnUnparsable(std::string_view key, std::string_view type);
};

template <typename T> void AdSettings::SetSettings(const std::string_view key, const T& value) {
	std::string text;
	if constexpr (std::is_same_v<T, bool>) {
		text = value ? "True" : "False";
	} else if constexpr (std::is_enum_v<T>) {
		text = std::to_string(static_cast<std::underlying_type_t<T>>(value));
	} else if constexpr (std::is_arithmetic_v<T>) {
		char buffer[64];
		const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof(buffer), value);
		text.assign(buffer, written.ptr);
	} else if constexpr (std::is_same_v<T, Engine::Color>) {
		text = ToString(value);
	} else {
		text = std::string(value);
	}
	m_Settings->Set(std::string(key), std::move(text));
}
} // namespace Tarvo::MobileToolkit::Ads

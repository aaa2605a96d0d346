#pragma once

#include "foundations/core/Singleton.h"
#include "foundations/prefs_fields/BoolPrefsField.h"
#include "foundations/prefs_fields/DoublePrefsField.h"
#include "foundations/prefs_fields/EnumPrefsField.h"
#include "foundations/prefs_fields/IntPrefsField.h"
#include "foundations/prefs_fields/StringPrefsField.h"

#include <cstdint>
#include <string>

namespace Tarvo::MobileToolkit::Common {
/// The player's persisted toolkit values, one preference field each. Created on first access (main thread only);
/// creating it loads every field, writing and flushing the defaults of absent keys in field order.
class MobileToolkitProfile : public Core::Singletons::Singleton<MobileToolkitProfile> {
public:
	enum class AskConsentBehaviour : int32_t { Default = 0, ShouldAsk = 1, HasAsked = 2 };

	MobileToolkitProfile();

	[[nodiscard]] AskConsentBehaviour AskConsent() const { return m_AskConsent.GetValue(); }
	[[nodiscard]] bool AdsConsent() const { return m_AdsConsent.GetValue(); }
	[[nodiscard]] bool AnalyticsConsent() const { return m_AnalyticsConsent.GetValue(); }
	[[nodiscard]] int32_t AdsInterSeenCount() const { return m_AdsInterSeen.GetValue(); }
	[[nodiscard]] int32_t AdsRewardedSeenCount() const { return m_AdsRewardedSeen.GetValue(); }
	[[nodiscard]] const std::string& FirebaseRemoteLatestVersion() const {
		return m_FirebaseRemoteLatestVersion.GetValue();
	}
	[[nodiscard]] bool RegisteredForAttribution() const { return m_RegisteredForAttribution.GetValue(); }
	[[nodiscard]] double RegisteredForAttributionTimestamp() const {
		return m_RegisteredForAttributionTimestamp.GetValue();
	}

	/// One more interstitial seen, written and flushed at once.
	void AdInterSeen();
	/// One more rewarded video seen, written and flushed at once.
	void AdRewardedSeen();
	/// Stores both answers and HasAsked, each written and flushed, in the order ads, analytics, ask.
	void SetConsent(bool adConsent, bool analyticsConsent);
	/// ShouldAsk and both consents granted, in memory only: nothing is written.
	void EnforceGDPR();
	/// The flag written without flush, then the local-clock time of now written and flushed.
	void RegisterForAttribution();
	/// The application's version, written and flushed.
	void UpdateFirebaseRemoteLatestVersion();

private:
	// Declared in the order the keys are first written on a first launch.
	PrefsFields::IntPrefsField m_AdsInterSeen;
	PrefsFields::IntPrefsField m_AdsRewardedSeen;
	PrefsFields::StringPrefsField m_FirebaseRemoteLatestVersion;
	PrefsFields::BoolPrefsField m_RegisteredForAttribution;
	PrefsFields::DoublePrefsField m_RegisteredForAttributionTimestamp;
	PrefsFields::EnumPrefsField<AskConsentBehaviour> m_AskConsent;
	PrefsFields::BoolPrefsField m_AdsConsent;
	PrefsFields::BoolPrefsField m_AnalyticsConsent;
};
} // namespace Tarvo::MobileToolkit::Common

// The stored consent value names the library and type of the original toolkit; stored prefs depend on these texts.
template <>
struct Tarvo::PrefsFields::EnumStorageName<Tarvo::MobileToolkit::Common::MobileToolkitProfile::AskConsentBehaviour> {
	static constexpr std::string_view AssemblyName =
	    "Tarvo.MobileToolkit, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
	static constexpr std::string_view TypeName = "Tarvo.MobileToolkit.Common.MobileToolkitProfile+AskConsentBehaviour";
};

/*
 * Replaces a real ad provider in tests with one that writes down what it is asked. The platform
 * hands the manager banner, interstitial and rewarded units, and units and platform append their
 * calls to one shared list of texts, so a test can check the order across both. No call here
 * reports a result back.
 */
#pragma once

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/ads/AdPlatform.h"
#include "mobile_services/ads/BaseBannerAd.h"
#include "mobile_services/ads/BaseInterstitialAd.h"
#include "mobile_services/ads/BaseRewardedAd.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvo::MobileToolkit::Ads::Testing {
/// What the scripted provider was asked, oldest first ("load Interstitial inter-default", "show ...", "hide ...").
inline std::vector<std::string>& ProviderCalls() {
	// An inline function's static is one object for the whole program, so every test source sees
	// the same list. It is not emptied here: a test that compares the whole list has to clear it
	// first.
	static std::vector<std::string> calls;
	return calls;
}

template <typename Base> class ScriptedUnit : public Base {
public:
	explicit ScriptedUnit(AdManager& manager) : Base(manager) {}
	void ProviderLoad(const std::string_view id) override { Record("load", id); }
	void ProviderShow(const std::string_view id) override { Record("show", id); }

protected:
	void Record(const std::string& what, const std::string_view id) const {
		// NameOf needs "this->" because the base class depends on the template parameter. The id
		// is copied, so the view only has to live for the call.
		ProviderCalls().push_back(what + " " + std::string(NameOf(this->GetAdType())) + " " + std::string(id));
	}
};

class ScriptedBanner : public ScriptedUnit<BaseBannerAd> {
public:
	using ScriptedUnit::ScriptedUnit;
	bool AutomaticallyShows = false;
	[[nodiscard]] bool _PlatformAutomaticallyShowsOnLoad() const override { return AutomaticallyShows; }
	void ProviderHide() override { Record("hide", m_PlacementID); }
	void Destroy() override {}
};

using ScriptedInterstitial = ScriptedUnit<BaseInterstitialAd>;
using ScriptedRewarded = ScriptedUnit<BaseRewardedAd>;

/// A platform whose units only record the provider calls; the test plays the provider through the units'
/// notifications. The last units made are kept in the statics.
class ScriptedPlatform : public AdPlatform {
public:
	static constexpr const char* TypeName = "Tests.ScriptedPlatform";
	// These pointers do not own their units and are not set back to null when a unit is destroyed,
	// so use one only while its owner still holds the unit.
	static inline ScriptedBanner* s_Banner = nullptr;
	static inline ScriptedInterstitial* s_Interstitial = nullptr;
	static inline ScriptedRewarded* s_Rewarded = nullptr;

	void SetConsent(const bool consent) override { ProviderCalls().push_back(consent ? "consent 1" : "consent 0"); }
	void _Initialize() override { ProviderCalls().emplace_back("initialize"); }
	Engine::Routine _InitializeRoutine() override { return {}; }
	[[nodiscard]] bool _HasPreinitialization() const override { return false; }
	[[nodiscard]] bool _AsynchronousInitialization() const override { return false; }
	void PostInitialization() override { ProviderCalls().emplace_back("post-initialization"); }
	std::unique_ptr<BaseBannerAd> CreateBanner(AdManager& m) override { return Keep(s_Banner, m); }
	std::unique_ptr<BaseInterstitialAd> CreateInterstitial(AdManager& m) override { return Keep(s_Interstitial, m); }
	std::unique_ptr<BaseRewardedAd> CreateRewardedVideo(AdManager& m) override { return Keep(s_Rewarded, m); }

private:
	template <typename T> static std::unique_ptr<T> Keep(T*& slot, AdManager& m) {
		std::unique_ptr<T> unit = std::make_unique<T>(m);
		// The pointer is noted before ownership passes to the caller; making a second unit of the
		// same kind overwrites the slot.
		slot = unit.get();
		return unit;
	}
};
} // namespace Tarvo::MobileToolkit::Ads::Testing

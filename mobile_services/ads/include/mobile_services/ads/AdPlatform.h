#pragma once

#include "mobile_services/ads/AdSettingsAttribute.h"

#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace Tarvo::MobileToolkit::Ads {
class AdManager;
class BaseBannerAd;
class BaseInterstitialAd;
class BaseRewardedAd;

/// One ad network: pre-initialised and initialised during the start-up, it creates the three ad units.
class AdPlatform {
public:
	AdPlatform() = default;
	virtual ~AdPlatform() = default;
	AdPlatform(const AdPlatform&) = delete;
	AdPlatform& operator=(const AdPlatform&) = delete;

	[[nodiscard]] bool HasPreinitialization() const { return _HasPreinitialization(); }
	/// Runs the initialisation routine to its end when the platform initialises asynchronously, else the
	/// synchronous initialisation.
	Engine::Routine Initialize();

	/// Passes the player's ads consent to the provider.
	virtual void SetConsent(bool consent) = 0;
	virtual void _Initialize() = 0;
	/// An invalid routine for none.
	virtual Engine::Routine _InitializeRoutine() = 0;
	[[nodiscard]] virtual bool _HasPreinitialization() const = 0;
	[[nodiscard]] virtual bool _AsynchronousInitialization() const = 0;
	/// Called once the units exist.
	virtual void PostInitialization() = 0;
	[[nodiscard]] virtual std::unique_ptr<BaseBannerAd> CreateBanner(AdManager& m) = 0;
	[[nodiscard]] virtual std::unique_ptr<BaseInterstitialAd> CreateInterstitial(AdManager& m) = 0;
	[[nodiscard]] virtual std::unique_ptr<BaseRewardedAd> CreateRewardedVideo(AdManager& m) = 0;
	/// Loads the platform's settings fields; a platform that declares a pre-initialisation without overriding this
	/// gets a warning and one frame.
	virtual Engine::Routine Preinitialize();

	/// The fields marked as settings, each with where its value goes; none by default.
	[[nodiscard]] virtual std::vector<AdSettingsField> SettingsFields() { return {}; }
};
} // namespace Tarvo::MobileToolkit::Ads

#pragma once

#include "mobile_services/ads/AdStatus.h"
#include "mobile_services/ads/AdType.h"

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tarvo::MobileToolkit::Ads {
class AdManager;

/// One ad unit of one kind: load, show and hide requests, and the status notifications its provider calls. At most
/// one load is in flight and one retry pending at a time. Routines of the unit run on the ad manager's object.
class BaseAd {
public:
	static constexpr float TIME_BETWEEN_REQUESTS = 5.0f;

	BaseAd(AdManager& manager, AdType adType);
	virtual ~BaseAd() = default;
	BaseAd(const BaseAd&) = delete;
	BaseAd& operator=(const BaseAd&) = delete;

	[[nodiscard]] virtual bool Ready() const { return m_Ready; }
	virtual void SetReady(const bool ready) { m_Ready = ready; }
	[[nodiscard]] AdType GetAdType() const { return m_AdType; }
	[[nodiscard]] const std::string& PlacementName() const { return m_PlacementName; }
	[[nodiscard]] const std::string& PlacementID() const { return m_PlacementID; }
	[[nodiscard]] const std::optional<std::string>& NetworkID() const { return m_NetworkID; }
	/// The ad network of the last impression, as the provider reports it.
	void SetNetworkID(std::optional<std::string> networkID) { m_NetworkID = std::move(networkID); }

	/// Looks the name's id up (none: the kind's default name) and loads under it.
	void Load(std::optional<std::string_view> placementName);
	/// Shows under the id of the last load; the name is what the seen and clicked events carry.
	bool Show(std::string_view placementName);
	void Hide();
	/// Raises AdManager::OnAdStatusChanged, then, with a message, logs the unit's error warning.
	void SendAdStatusNotification(AdStatus status, std::optional<std::string_view> errorMessage = std::nullopt);
	/// Waits TIME_BETWEEN_REQUESTS, then loads again under the same name.
	Engine::Routine RestartLoadRequest();

	virtual void _Load(std::string_view placementID) = 0;
	virtual bool _Show(std::string_view placementID) = 0;
	virtual void _Hide() = 0;
	/// The provider calls each kind makes.
	virtual void ProviderLoad(std::string_view placementID) = 0;
	virtual void ProviderShow(std::string_view placementID) = 0;

	// The notifications the providers call.
	virtual void OnShow();
	virtual void OnShowError(std::string_view error);
	virtual void OnHide();
	virtual void OnClick();
	virtual void OnLoadSuccess();
	virtual void OnLoadError(std::string_view error);

protected:
	/// Starts routine on the ad manager's object; nothing once the manager is gone.
	void StartOnManager(Engine::Routine routine) const;
	/// Whether the provider should be asked to load: not while ready or while a load is in flight (marked now).
	[[nodiscard]] bool BeginLoad();
	/// The full-screen kinds' load: the provider's, unless ready or loading.
	void LoadUnlessReady(std::string_view placementID);
	/// The full-screen kinds' show: a unit that is not ready only requests a load (false); otherwise the showing
	/// flag is set and the provider shows.
	bool ShowWhenReady(std::string_view placementID, bool& isShowing);

	Engine::Handle<AdManager> m_Manager;
	AdType m_AdType;
	bool m_Ready = false;
	std::string m_PlacementName;
	std::string m_PlacementID;
	std::optional<std::string> m_NetworkID;

private:
	bool m_LoadInFlight = false;
	bool m_RetryPending = false;
};
} // namespace Tarvo::MobileToolkit::Ads

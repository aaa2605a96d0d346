/*
 * Runs the life cycle shared by the ad kinds. Requests go down through _Load, _Show and _Hide to
 * the kind and then the provider, and the provider's reports come back through the On... methods,
 * which update the ready and in-flight state and notify AdManager. A failed load schedules one
 * delayed repeat as a routine on the manager.
 */
#include "mobile_services/ads/BaseAd.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/ads/AdSettings.h"

#include "foundations/core/Debug.h"

namespace Tarvo::MobileToolkit::Ads {
BaseAd::BaseAd(AdManager& manager, const AdType adType) : m_Manager(&manager), m_AdType(adType) {}

void BaseAd::Load(const std::optional<std::string_view> placementName) {
	m_PlacementName =
	    placementName ? std::string(*placementName) : AdSettings::GetSettings().GetDefaultPlacementName(m_AdType);
	m_PlacementID = AdManager::GetPlacementID(m_AdType, m_PlacementName);
	_Load(m_PlacementID);
}

bool BaseAd::Show(const std::string_view placementName) {
	// The ID stays that of the last Load, because that ad is the one on hand: after loading
	// "default", a show of "other" passes the default ID while the events carry "other".
	m_PlacementName = placementName;
	return _Show(m_PlacementID);
}

void BaseAd::Hide() {
	_Hide();
}

void BaseAd::SendAdStatusNotification(const AdStatus status, const std::optional<std::string_view> errorMessage) {
	AdManager::SendAdStatusNotification(m_AdType, status);
	if (errorMessage) {
		Debug::LogWarningCat("[AdFlow] Ad ", NameOf(m_AdType), " (", m_NetworkID.value_or(""), ") error ",
		                     NameOf(status), ": ", *errorMessage);
	}
}

Engine::Routine BaseAd::RestartLoadRequest() {
	co_await Engine::Wait::Seconds(TIME_BETWEEN_REQUESTS);
	// Cleared before Load, so that a provider failing inside that very call can schedule the next
	// retry.
	m_RetryPending = false;
	Load(m_PlacementName);
}

bool BaseAd::BeginLoad() {
	if (Ready() || m_LoadInFlight) {
		return false;
	}
	// Blocks further loads until OnLoadSuccess or OnLoadError clears it.
	m_LoadInFlight = true;
	return true;
}

void BaseAd::LoadUnlessReady(const std::string_view placementID) {
	if (BeginLoad()) {
		ProviderLoad(placementID);
	}
}

bool BaseAd::ShowWhenReady(const std::string_view placementID, bool& isShowing) {
	if (!Ready()) {
		// The refused show starts a load for a later request, unless one is in flight.
		_Load(placementID);
		return false;
	}
	// Set before the provider call: an error reported from within it must find the ad showing, or
	// the close would be skipped.
	isShowing = true;
	ProviderShow(placementID);
	return true;
}

void BaseAd::StartOnManager(Engine::Routine routine) const {
	if (AdManager* manager = m_Manager.Get()) {
		manager->StartRoutine(std::move(routine));
	}
}

void BaseAd::OnShow() {
	AdManager::AdSeen(m_AdType, m_PlacementName, m_NetworkID);
	SendAdStatusNotification(AdStatus::Show);
}

void BaseAd::OnShowError(const std::string_view error) {
	SendAdStatusNotification(AdStatus::ShowError, error);
}

void BaseAd::OnHide() {
	AdManager::AdClosed(m_AdType);
	SendAdStatusNotification(AdStatus::Hide);
}

void BaseAd::OnClick() {
	AdManager::AdClicked(m_AdType, m_PlacementName, m_NetworkID);
	SendAdStatusNotification(AdStatus::Click);
}

void BaseAd::OnLoadSuccess() {
	m_LoadInFlight = false;
	SetReady(true);
	SendAdStatusNotification(AdStatus::LoadSuccess);
}

void BaseAd::OnLoadError(const std::string_view error) {
	m_LoadInFlight = false;
	SetReady(false);
	SendAdStatusNotification(AdStatus::LoadError, error);
	// One retry at a time: a failure reported again before the retry ran waits for that retry.
	if (!m_RetryPending) {
		m_RetryPending = true;
		StartOnManager(RestartLoadRequest());
	}
}
} // namespace Tarvo::MobileToolkit::Ads

/*
 * Turns the ad events into one ordered list of texts. Each handler subscribed in the constructor
 * formats its arguments and passes the text to Note, which first pulls in whatever the interleave
 * function reports. The handlers capture this, so the log must stay at its address while the
 * tokens live.
 */
#include "mobile_services/testing/AdEventLog.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include <utility>

namespace Tarvo::MobileToolkit::Testing {
namespace {
using namespace Tarvo::MobileToolkit::Ads;

std::string Kind(const AdType type) {
	return std::string(NameOf(type));
}
} // namespace

AdEventLog::AdEventLog(std::function<std::vector<std::string>()> interleave) : m_Interleave(std::move(interleave)) {
	m_Tokens.push_back(AdManager::OnAdStatusChanged().Subscribe([this](const AdType type, const AdStatus status) {
		Note("status " + Kind(type) + " " + std::string(NameOf(status)));
	}));
	m_Tokens.push_back(AdManager::OnAdSeen().Subscribe(
	    [this](const AdType type, const std::string& placement, const AdManager::NetworkName& network) {
		    // The count is read from the profile as the event arrives, so the text shows whether
		    // the profile was updated before the event.
		    Note("seen " + Kind(type) + " " + placement + " " + network.value_or("none") + " inter count " +
		         std::to_string(Common::MobileToolkitProfile::Instance().AdsInterSeenCount()));
	    }));
	m_Tokens.push_back(AdManager::OnAdClicked().Subscribe(
	    [this](const AdType type, const std::string& placement, const AdManager::NetworkName& network) {
		    Note("clicked " + Kind(type) + " " + placement + " " + network.value_or("none"));
	    }));
	m_Tokens.push_back(AdManager::OnAdClosed().Subscribe([this](const AdType type) { Note("closed " + Kind(type)); }));
	m_Tokens.push_back(BaseInterstitialAd::OnAfterClose().Subscribe([this] {
		Note(std::string("after close, ready ") + (AdManager::IsAdReady(AdType::Interstitial) ? "yes" : "no"));
	}));
	m_Tokens.push_back(BaseRewardedAd::OnAfterClose().Subscribe(
	    [this](const bool rewarded) { Note(std::string("after close, rewarded ") + (rewarded ? "yes" : "no")); }));
}

void AdEventLog::Note(const std::string& what) {
	// Calling an empty std::function would throw, so a log without interleave skips this.
	if (m_Interleave) {
		for (std::string& other : m_Interleave()) {
			m_Seen.push_back(std::move(other));
		}
	}
	m_Seen.push_back(what);
}

std::vector<std::string> AdEventLog::Take() {
	// The empty text is only a carrier that makes Note collect what happened after the last event.
	// With "a" and "b" pending, the list ends a, b, "" and the pop leaves a, b.
	Note("");
	m_Seen.pop_back();
	return std::exchange(m_Seen, {});
}
} // namespace Tarvo::MobileToolkit::Testing

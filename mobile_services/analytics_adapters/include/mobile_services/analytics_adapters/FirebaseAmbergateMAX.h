#pragma once

#include "mobile_services/toolkit_manager/IInstantiablePlatform.h"

#include "sdks/ad_mediation/MediationSdk.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Subscription.h"

#include <string>

namespace Tarvo::TvFirebase {
/// Reports every paid ad impression of the mediation SDK to the mobile analytics SDK as "ad_impression", from its
/// first frame on.
class FirebaseAmbergateMAX : public Engine::Behaviour, public MobileToolkit::IInstantiablePlatform {
public:
	/// Ends at once.
	Engine::Routine Instantiate(Engine::SceneObject& platformObject) override;
	[[nodiscard]] std::string GetName() override { return "FirebaseAmbergate"; }
	/// Registers this adapter with the toolkit manager (its static initialiser).
	static void RegisterPlatform();
	/// "ad_impression" with "ad_platform", "ad_source", "ad_unit_name", "ad_format", "value" (US dollars) and
	/// "currency", in that order.
	static void OnAdRevenuePaidEvent(const std::string& adIdentifier, const Sdks::AdMediation::AdInfo& adInfo);

protected:
	void Start() override;

private:
	Engine::Subscription m_InterstitialRevenue;
	Engine::Subscription m_BannerRevenue;
	Engine::Subscription m_RewardedRevenue;
};
} // namespace Tarvo::TvFirebase

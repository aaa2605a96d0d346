#pragma once

#include "mobile_services/consent_flow/advertising_support/ContextScreenManager.h"
#include "mobile_services/toolkit_manager/InstantiablePlatformEntry.h"
#include "mobile_services/toolkit_manager/MobileToolkitManager.h"

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace Tarvo::MobileToolkit {
/// The splash scene's toolkit manager with its start-up: brings up the native bridge, the internet checker and the
/// ad manager, waits for the player's consent answer, creates the SDK adapters category by category, starts the ad
/// flow, the remote settings and the analytics facade, and holds the game scene's activation back until the splash
/// bar is full.
class MobileToolkitStartup : public MobileToolkitManager {
public:
	/// Authored: the splash scene's first-launch consent screens (none by default).
	void SetContextManager(AdvertisingSupport::ContextScreenManager* contextManager) {
		m_ContextManager = contextManager;
	}
	/// Authored: how long, in real seconds, a wait on an outside SDK may last before the start-up goes on.
	void SetSdkWaitTimeout(const float seconds) { m_SdkWaitTimeout = seconds; }

protected:
	Engine::Routine CO_PreInitialize() override;
	Engine::Routine CO_Initialize() override;

private:
	/// Runs routine on this manager and waits for its end, or for the SDK time-out, after which it is stopped with
	/// a warning naming what.
	Engine::Routine AwaitSdk(Engine::Routine routine, std::string what);
	Engine::Routine CreateAdapters();
	/// The smallest of the time, scene-load and loadables ratios.
	[[nodiscard]] float ComputeProgress(float startTime) const;
	Engine::Routine ActivateScene();

	Engine::Handle<AdvertisingSupport::ContextScreenManager> m_ContextManager;
	float m_SdkWaitTimeout = 10.0f;
	// The created adapters; plain ones are owned here for the whole run.
	std::vector<InstantiatedPlatform> m_Platforms;
};
} // namespace Tarvo::MobileToolkit

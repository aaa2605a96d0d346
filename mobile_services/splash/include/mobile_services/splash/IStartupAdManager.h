#pragma once

#include "mobile_services/toolkit_manager/MobileToolkitManager.h"

#include "engine/core/Routine.h"

namespace Tarvo::MobileToolkit {
/// What the start-up asks of the ad manager.
class IStartupAdManager {
public:
	virtual ~IStartupAdManager() = default;
	/// Whether the ad settings name an ad platform.
	[[nodiscard]] virtual bool HasPlatform() = 0;
	/// Adds the ad manager as the manager's "Ads" feature.
	virtual void AddTo(MobileToolkitManager& manager) = 0;
	/// Creates the ad platform and waits for the ad SDK's own pre-initialisation.
	virtual Engine::Routine Preinitialize() = 0;
	/// Whether a live ad manager exists.
	[[nodiscard]] virtual bool IsCreated() = 0;
	/// Creates the ad units and starts loading them.
	virtual void Initialize() = 0;
};
} // namespace Tarvo::MobileToolkit

#pragma once

#include "mobile_services/toolkit_manager/MobileToolkitManager.h"

namespace Tarvo::MobileToolkit {
/// The start-up manager's project variant; Production in a scene run without the splash.
[[nodiscard]] inline ProjectType StartupProjectType() {
	const MobileToolkitManager* manager = MobileToolkitManager::Instance();
	return manager != nullptr ? manager->ProjectType() : ProjectType::Production;
}
} // namespace Tarvo::MobileToolkit

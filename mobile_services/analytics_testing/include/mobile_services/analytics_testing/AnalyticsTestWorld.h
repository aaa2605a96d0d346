#pragma once

#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/testing/TemporaryFolder.h"

#include <string_view>

namespace Tarvo::Analytics::Testing {
/// A fresh engine stepped by hand, a fresh preference store and SDK records in a temporary data folder, and an
/// assets folder of its own whose analytics settings asset holds settingsJson (none when it is empty).
class AnalyticsTestWorld {
public:
	explicit AnalyticsTestWorld(std::string_view settingsJson = "{}");
	~AnalyticsTestWorld();
	AnalyticsTestWorld(const AnalyticsTestWorld&) = delete;
	AnalyticsTestWorld& operator=(const AnalyticsTestWorld&) = delete;

	Sdks::Testing::SdkTestEnvironment Sdk;

private:
	Engine::Testing::TemporaryFolder m_Assets;
};
} // namespace Tarvo::Analytics::Testing

/*
 * Remembers which settings assets were not found, so that a loader asking KnownMissing first can
 * report each one once.
 */
#include "mobile_services/toolkit_manager/MTSettingsFile.h"

#include "engine/core/EngineState.h"
#include "foundations/core/Debug.h"

#include <set>
#include <string>

namespace Tarvo::MobileToolkit {
namespace {
std::set<std::string, std::less<>>& Missing() {
	static std::set<std::string, std::less<>> missing;
	// The reset hook is registered once, on first use; after an engine reset a missing asset can
	// be reported again.
	static const Engine::Subscription resetHook = Engine::EngineState::AddResetHook([] { missing.clear(); });
	return missing;
}
} // namespace

bool MTSettingsFile::KnownMissing(const std::string_view resourcePath) {
	return Missing().contains(resourcePath);
}

void MTSettingsFile::ReportMissing(const std::string_view resourcePath) {
	// Recorded before logging, so later KnownMissing calls return true.
	Missing().emplace(resourcePath);
	Debug::LogErrorCat("[MTSettingsFile] The settings asset \"", resourcePath,
	                   "\" is missing from the resources; using its default values");
}
} // namespace Tarvo::MobileToolkit

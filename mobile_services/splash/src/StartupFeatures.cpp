/*
 * Holds the optional features in one function-local static that the setters and getters share. A
 * setter takes ownership and destroys the feature it replaces, so a pointer from a getter lasts
 * only until that feature is set again.
 */
#include "mobile_services/splash/StartupFeatures.h"

namespace Tarvo::MobileToolkit {
namespace {
struct Installed {
	std::unique_ptr<IStartupInternetChecker> InternetChecker;
	std::unique_ptr<IStartupAdManager> AdManager;
	std::unique_ptr<IStartupRemoteSettings> RemoteSettings;
};

// Built on first use, so a feature can be handed in even during static initialisation.
Installed& State() {
	static Installed installed;
	return installed;
}
} // namespace

void StartupFeatures::SetInternetChecker(std::unique_ptr<IStartupInternetChecker> checker) {
	State().InternetChecker = std::move(checker);
}

void StartupFeatures::SetAdManager(std::unique_ptr<IStartupAdManager> adManager) {
	State().AdManager = std::move(adManager);
}

void StartupFeatures::SetRemoteSettings(std::unique_ptr<IStartupRemoteSettings> remoteSettings) {
	State().RemoteSettings = std::move(remoteSettings);
}

IStartupInternetChecker* StartupFeatures::InternetChecker() {
	return State().InternetChecker.get();
}

IStartupAdManager* StartupFeatures::AdManager() {
	return State().AdManager.get();
}

IStartupRemoteSettings* StartupFeatures::RemoteSettings() {
	return State().RemoteSettings.get();
}
} // namespace Tarvo::MobileToolkit

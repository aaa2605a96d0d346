#pragma once

#include "mobile_services/splash/IStartupAdManager.h"
#include "mobile_services/splash/IStartupInternetChecker.h"
#include "mobile_services/splash/IStartupRemoteSettings.h"

#include <memory>

namespace Tarvo::MobileToolkit {
/// The features the start-up drives that come in packages of their own: whoever installs a package hands its
/// feature in here before the splash scene loads. A feature not handed in is a step the build does not have.
/// Main thread only; kept across engine resets.
class StartupFeatures {
public:
	static void SetInternetChecker(std::unique_ptr<IStartupInternetChecker> checker);
	static void SetAdManager(std::unique_ptr<IStartupAdManager> adManager);
	static void SetRemoteSettings(std::unique_ptr<IStartupRemoteSettings> remoteSettings);

	/// The handed-in features, or nullptr.
	[[nodiscard]] static IStartupInternetChecker* InternetChecker();
	[[nodiscard]] static IStartupAdManager* AdManager();
	[[nodiscard]] static IStartupRemoteSettings* RemoteSettings();
};
} // namespace Tarvo::MobileToolkit

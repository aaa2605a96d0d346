#pragma once

#include "engine/app/Culture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
enum class Platform { LinuxPlayer = 0, Android = 1, IPhonePlayer = 2 };

/// The device languages the localization and consent texts tell apart; every other language is Unknown.
enum class Language {
	Unknown = 0,
	English = 1,
	French = 2,
	German = 3,
	Italian = 4,
	Spanish = 5,
	Portuguese = 6,
	Chinese = 7,
	ChineseSimplified = 8,
	ChineseTraditional = 9,
};

enum class NetworkReachability { NotReachable = 0, ViaCarrier = 1, ViaLocalAreaNetwork = 2 };

/// Facts about the running application and the device it runs on. Main thread only.
class Application {
public:
	[[nodiscard]] static std::string ProductName();
	[[nodiscard]] static std::string CompanyName();
	/// The build's version text ("0.1.0").
	[[nodiscard]] static std::string Version();
	/// Folder kept between runs: $BRENK_DATA_DIR when set, else $XDG_DATA_HOME/Brenk or ~/.local/share/Brenk.
	/// Created when missing, on every call, so a test may point BRENK_DATA_DIR elsewhere at any time.
	[[nodiscard]] static std::string PersistentDataPath();
	/// Whether this is a development build (debug-only logging kept), or what a test set in its place.
	[[nodiscard]] static bool IsDevelopmentBuild();
	/// Makes IsDevelopmentBuild answer value; none gives the build's own answer back.
	static void SetDevelopmentBuildForTests(std::optional<bool> value);
	/// Desktop runs report LinuxPlayer.
	[[nodiscard]] static Platform GetPlatform();

	/// Frames per second the loop aims at; -1 (the default) lets it run at the platform's own pace.
	[[nodiscard]] static int TargetFrameRate();
	static void SetTargetFrameRate(int framesPerSecond);

	/// Desktop stand-in: records and logs the address; nothing is opened and no program is run.
	static void OpenURL(std::string_view url);
	/// Every address OpenURL received, oldest first.
	[[nodiscard]] static std::vector<std::string> OpenedURLs();
	static void ClearOpenedURLs();

	/// The culture player-facing numbers are formatted in; invariant until set.
	[[nodiscard]] static Culture CurrentCulture();
	static void SetCurrentCulture(const Culture& culture);
	/// Selects a known culture by name; false with a warning, and the culture unchanged, when the name is unknown.
	static bool TrySetCurrentCulture(std::string_view name);

	/// The device language, read from LC_ALL, then LC_MESSAGES, then LANG, until SetSystemLanguage overrides it.
	[[nodiscard]] static Language SystemLanguage();
	static void SetSystemLanguage(Language language);
	/// Drops an override so the language is read from the environment again.
	static void ResetSystemLanguage();
	/// The language a locale name such as "fr_FR.UTF-8" or "zh_TW" stands for.
	[[nodiscard]] static Language LanguageFromLocaleName(std::string_view localeName);

	/// ViaLocalAreaNetwork unless a test or a setting says otherwise.
	[[nodiscard]] static NetworkReachability InternetReachability();
	static void SetInternetReachability(NetworkReachability reachability);
};
} // namespace Engine

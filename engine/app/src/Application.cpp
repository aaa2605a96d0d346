/*
 * Answers questions about the program and its device from constants, environment variables and
 * values set at run time. The settable values live in one ApplicationState behind a mutex; Read
 * and Write copy them out and in, so callers never hold a reference into it. The data folder and,
 * unless overridden, the language are worked out afresh on each call, so a changed environment
 * takes effect at once.
 */
#include "engine/app/Application.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Engine {
namespace {
constexpr std::string_view PRODUCT_NAME = "Brenk";
constexpr std::string_view COMPANY_NAME = "Mirrowick";

// The initial values are what callers get before any setter runs. An empty override means that
// none is set, which differs from one holding false or Unknown.
struct ApplicationState {
	std::mutex Mutex;
	int TargetFrameRate = -1;
	std::vector<std::string> OpenedURLs;
	Culture CurrentCulture;
	std::optional<Language> LanguageOverride;
	std::optional<bool> DevelopmentBuildOverride;
	NetworkReachability Reachability = NetworkReachability::ViaLocalAreaNetwork;
};

ApplicationState& State() {
	// Created on first use, so it is ready even for calls made during static initialization.
	static ApplicationState state;
	return state;
}

// Returns a copy made while the lock is still held. The mutex is not recursive, so neither Read
// nor Write may be called by code that holds it.
template <typename T> T Read(T ApplicationState::*field) {
	ApplicationState& state = State();
	const std::lock_guard lock(state.Mutex);
	return state.*field;
}

// T is deduced from the field and the value together, so both must have exactly the same type.
// That is why the language setters pass a std::optional<Language> and not a bare value.
template <typename T> void Write(T ApplicationState::*field, T value) {
	ApplicationState& state = State();
	const std::lock_guard lock(state.Mutex);
	state.*field = std::move(value);
}

// An unset variable and an empty one look the same to callers. The view points into the
// environment, so copy it before anything changes that variable.
std::string_view Environment(const char* name) {
	const char* value = std::getenv(name);
	return value != nullptr ? std::string_view(value) : std::string_view();
}

std::filesystem::path UserDataHome() {
	const std::string_view xdgDataHome = Environment("XDG_DATA_HOME");
	// A relative XDG value is invalid by the XDG rules and must be ignored.
	if (!xdgDataHome.empty() && xdgDataHome.front() == '/') {
		return std::filesystem::path(xdgDataHome);
	}
	// HOME comes first, then the user's entry in the password database, then the temporary folder.
	// The entry's storage may be reused by a later getpwuid call; here the text is copied into a
	// path straight away.
	std::string_view home = Environment("HOME");
	if (home.empty()) {
		const passwd* entry = getpwuid(getuid());
		if (entry != nullptr && entry->pw_dir != nullptr) {
			home = entry->pw_dir;
		}
	}
	if (home.empty()) {
		return std::filesystem::temp_directory_path();
	}
	return std::filesystem::path(home) / ".local" / "share";
}
} // namespace

std::string Application::ProductName() {
	return std::string(PRODUCT_NAME);
}

std::string Application::CompanyName() {
	return std::string(COMPANY_NAME);
}

std::string Application::Version() {
	return BRENK_VERSION;
}

std::string Application::PersistentDataPath() {
	const std::string_view overridden = Environment("BRENK_DATA_DIR");
	// The override is taken as it is, without the product name: BRENK_DATA_DIR=/tmp/t gives
	// /tmp/t, while XDG_DATA_HOME=/data gives /data/Brenk.
	const std::filesystem::path path =
	    overridden.empty() ? UserDataHome() / PRODUCT_NAME : std::filesystem::path(overridden);
	std::error_code error;
	// This overload reports failure through error and does not throw; a folder that already exists
	// is no error. On failure the path is still returned, so it may name a folder that is not
	// there.
	std::filesystem::create_directories(path, error);
	if (error) {
		Log::Write(LogType::Error,
		           "[Application] Cannot create the data folder " + path.string() + ": " + error.message());
	}
	return path.string();
}

bool Application::IsDevelopmentBuild() {
	// Tests whether an override is present, not its value, so an override of false is honoured in
	// a debug build.
	if (const std::optional<bool> overridden = Read(&ApplicationState::DevelopmentBuildOverride)) {
		return *overridden;
	}
#ifdef BRENK_DEBUG
	return true;
#else
	return false;
#endif
}

void Application::SetDevelopmentBuildForTests(const std::optional<bool> value) {
	Write(&ApplicationState::DevelopmentBuildOverride, value);
}

Platform Application::GetPlatform() {
	return Platform::LinuxPlayer;
}

int Application::TargetFrameRate() {
	return Read(&ApplicationState::TargetFrameRate);
}

void Application::SetTargetFrameRate(const int framesPerSecond) {
	Write(&ApplicationState::TargetFrameRate, framesPerSecond);
}

void Application::OpenURL(const std::string_view url) {
	ApplicationState& state = State();
	{
		// The inner scope releases the lock before logging, so the mutex is not held while Log
		// runs.
		const std::lock_guard lock(state.Mutex);
		state.OpenedURLs.emplace_back(url);
	}
	Log::Write(LogType::Log, "[Application] OpenURL " + std::string(url));
}

std::vector<std::string> Application::OpenedURLs() {
	return Read(&ApplicationState::OpenedURLs);
}

void Application::ClearOpenedURLs() {
	// The empty braces take no part in deduction; the field alone makes them an empty vector.
	Write(&ApplicationState::OpenedURLs, {});
}

Culture Application::CurrentCulture() {
	return Read(&ApplicationState::CurrentCulture);
}

void Application::SetCurrentCulture(const Culture& culture) {
	Write(&ApplicationState::CurrentCulture, culture);
}

bool Application::TrySetCurrentCulture(const std::string_view name) {
	// Looked up before anything is written, so an unknown name leaves the current culture in
	// place.
	const std::optional<Culture> culture = Culture::Find(name);
	if (!culture) {
		Log::Write(LogType::Warning, "[Application] Unknown culture " + std::string(name) + ", culture unchanged");
		return false;
	}
	SetCurrentCulture(*culture);
	return true;
}

Language Application::SystemLanguage() {
	if (const std::optional<Language> overridden = Read(&ApplicationState::LanguageOverride)) {
		return *overridden;
	}
	// The POSIX precedence: LC_ALL wins over LC_MESSAGES, which wins over LANG.
	for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
		const std::string_view value = Environment(variable);
		// An empty variable counts as unset. The first non-empty one decides, even if its language
		// is not known: LC_ALL=ja_JP gives Unknown without a look at LANG.
		if (!value.empty()) {
			return LanguageFromLocaleName(value);
		}
	}
	return Language::Unknown;
}

void Application::SetSystemLanguage(const Language language) {
	Write(&ApplicationState::LanguageOverride, std::optional<Language>(language));
}

void Application::ResetSystemLanguage() {
	Write(&ApplicationState::LanguageOverride, std::optional<Language>());
}

Language Application::LanguageFromLocaleName(const std::string_view localeName) {
	// "ll_CC.codeset@modifier": only the language and the territory matter.
	const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
	// "zh_TW.UTF-8" has been cut to "zh_TW", which splits into "zh" and "TW". A name without a
	// separator is all language; the size check then matters, as substr(3) on "fr" would throw.
	const std::string_view language = name.substr(0, name.find_first_of("_-"));
	const std::string_view territory =
	    language.size() < name.size() ? name.substr(language.size() + 1) : std::string_view();
	// Also matches "C.UTF-8", whose codeset is already cut off.
	if (name == "C" || name == "POSIX") {
		return Language::English;
	}
	struct Entry {
		std::string_view Code;
		Language Value;
	};
	static constexpr Entry LANGUAGES[] = {
	    {"en", Language::English}, {"fr", Language::French},  {"de", Language::German},
	    {"it", Language::Italian}, {"es", Language::Spanish}, {"pt", Language::Portuguese},
	};
	for (const Entry& entry : LANGUAGES) {
		// The territory plays no part here, so pt_BR and pt_PT are both Portuguese. The comparison
		// is case-sensitive.
		if (language == entry.Code) {
			return entry.Value;
		}
	}
	if (language == "zh") {
		// Only Chinese depends on the territory, which may also be a script name as in "zh-Hant".
		// A bare "zh", or one with another territory, stays plain Chinese.
		if (territory == "TW" || territory == "HK" || territory == "MO" || territory == "Hant") {
			return Language::ChineseTraditional;
		}
		if (territory == "CN" || territory == "SG" || territory == "Hans") {
			return Language::ChineseSimplified;
		}
		return Language::Chinese;
	}
	return Language::Unknown;
}

NetworkReachability Application::InternetReachability() {
	return Read(&ApplicationState::Reachability);
}

void Application::SetInternetReachability(const NetworkReachability reachability) {
	Write(&ApplicationState::Reachability, reachability);
}
} // namespace Engine

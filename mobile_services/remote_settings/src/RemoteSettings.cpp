/*
 * Keeps pointers to the variables of the settings asset and changes their current values in place.
 * Initialize fills the list with defaults, UpdateConfig overwrites values until Timeout closes the
 * window, and the typed getters find a key through Access and parse its text anew at each read.
 * The list and both flags live in one shared state, and until Initialize has run every key counts
 * as unknown.
 */
#include "mobile_services/remote_settings/RemoteSettings.h"

#include "mobile_services/analytics/AnalyticsSettings.h"

#include "sdks/common/SdkState.h"

#include "foundations/core/Debug.h"
#include "foundations/extensions/StringExtensions.h"

#include <array>
#include <exception>

namespace Tarvo::Analytics {
namespace {
struct StoreState {
	// The records of the settings asset itself, in declaration order; the asset outlives the run's state.
	std::vector<const RemoteVariable*> s_Variables;
	// Initialize does not clear this, so a closed window stays closed until the state itself is
	// reset.
	bool s_TimeoutAsked = false;
	bool s_Initialized = false;
};

StoreState& State() {
	return Sdks::Common::StateResetWithEngine<StoreState>();
}

// NameOf indexes this with the enum's value, so the order must follow RemoteVariableType.
constexpr std::array<std::string_view, 5> TYPE_NAMES = {"String", "Int", "Float", "Double", "Bool"};

std::string_view NameOf(const RemoteVariableType type) {
	// The unsigned conversion turns a negative value into a huge one, so a single comparison
	// covers both ends.
	const auto index = static_cast<std::size_t>(type);
	return index < TYPE_NAMES.size() ? TYPE_NAMES[index] : "Unknown";
}

// Keys must match exactly, letter case included. Initialize also uses this to spot repeats while
// the list is still growing.
const RemoteVariable* Find(const std::string_view key) {
	for (const RemoteVariable* variable : State().s_Variables) {
		if (variable->Key == key) {
			return variable;
		}
	}
	return nullptr;
}

void LogAccessError(const std::string_view key, const std::string_view error) {
	Debug::LogErrorCat("[GameAnalyticsRemote] Error while accessing variable ", key, ": ", error);
}

// The declared variable when it exists with this type; otherwise the error is logged.
const RemoteVariable* Access(const std::string_view key, const RemoteVariableType type) {
	const RemoteVariable* variable = Find(key);
	if (variable == nullptr) {
		LogAccessError(key, "Unknown variable " + std::string(key));
		return nullptr;
	}
	if (variable->VariableType != type) {
		// Names the requested type first: GetInt on a Float logs "Incorrect type Int. Expected
		// Float".
		LogAccessError(key, "Incorrect type " + std::string(NameOf(type)) + ". Expected " +
		                        std::string(NameOf(variable->VariableType)));
		return nullptr;
	}
	return variable;
}

// The current value parsed; a text that does not parse is logged and the declared default is used instead.
template <typename T> T Read(const std::string_view key, const RemoteVariableType type, T (*parse)(std::string_view)) {
	const RemoteVariable* variable = Access(key, type);
	if (variable == nullptr) {
		return T{};
	}
	try {
		return parse(variable->CurrentValue);
	} catch (const std::exception&) {
		LogAccessError(key, "Value " + variable->CurrentValue + " is not a valid " + std::string(NameOf(type)));
	}
	// For an Int declared as "3" and updated to "three", the first parse logs an error and this
	// one returns 3. A default that fails as well gives T{} without a second message.
	try {
		return parse(variable->DefaultValue);
	} catch (const std::exception&) {
		return T{};
	}
}
} // namespace

Engine::Event<RemoteSettings>& RemoteSettings::OnInitialize() {
	// Lives outside StoreState, so listeners can subscribe before Initialize.
	static Engine::Event<RemoteSettings> event;
	return event;
}

void RemoteSettings::Initialize() {
	StoreState& state = State();
	// Without this, a second Initialize would take every key for a repeat and skip resetting it.
	state.s_Variables.clear();
	for (const RemoteVariable& variable : AnalyticsSettings::GetSettings().RemoteSettings) {
		if (Find(variable.Key) != nullptr) {
			Debug::LogWarningCat("[RemoteSettings] Variable with key ", variable.Key,
			                     " is declared more than once. Keeping the first declaration.");
			continue;
		}
		variable.UpdateCurrentValue(variable.DefaultValue);
		// The address of the asset's own record is kept, so the asset's list must not be rebuilt
		// while this one is in use.
		state.s_Variables.push_back(&variable);
	}
	// Set before the raise, so listeners already see an initialised store and can read its values.
	state.s_Initialized = true;
	OnInitialize().Raise();
}

bool RemoteSettings::Initialized() {
	return State().s_Initialized;
}

std::vector<std::string> RemoteSettings::GetVariableKeys() {
	std::vector<std::string> keys;
	for (const RemoteVariable* variable : State().s_Variables) {
		keys.push_back(variable->Key);
	}
	return keys;
}

void RemoteSettings::UpdateConfig(const Values& values) {
	if (State().s_TimeoutAsked) {
		Debug::LogWarning("[RemoteSettings] Trying to update config after timeout. Ignoring values.");
		return;
	}
	for (const RemoteVariable* variable : State().s_Variables) {
		if (const auto value = values.find(variable->Key); value != values.end()) {
			// The text is stored unparsed; a bad value only shows when a getter reads it.
			variable->UpdateCurrentValue(value->second);
		} else {
			Debug::LogWarningCat(
			    "[RemoteSettings] Variable with key ", variable->Key,
			    " has been defined in Corvel but not found in Remote Config. Settings to default value ",
			    variable->CurrentValue);
		}
	}
}

void RemoteSettings::Timeout() {
	State().s_TimeoutAsked = true;
}

std::optional<std::string> RemoteSettings::GetString(const std::string_view key) {
	const RemoteVariable* variable = Access(key, RemoteVariableType::String);
	return variable != nullptr ? std::optional<std::string>(variable->CurrentValue) : std::nullopt;
}

int32_t RemoteSettings::GetInt(const std::string_view key) {
	// The lambda gives ToInt the exact signature that Read expects; the other parsers are passed
	// directly.
	return Read<int32_t>(key, RemoteVariableType::Int,
	                     [](const std::string_view text) -> int32_t { return StringExtensions::ToInt(text); });
}

float RemoteSettings::GetFloat(const std::string_view key) {
	return Read<float>(key, RemoteVariableType::Float, &StringExtensions::ToFloat);
}

double RemoteSettings::GetDouble(const std::string_view key) {
	return Read<double>(key, RemoteVariableType::Double, &StringExtensions::ToDouble);
}

bool RemoteSettings::GetBool(const std::string_view key) {
	return Read<bool>(key, RemoteVariableType::Bool, &StringExtensions::ToBool);
}
} // namespace Tarvo::Analytics

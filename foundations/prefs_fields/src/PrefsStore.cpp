/*
 * Carries field names and values between PrefsField and the engine's preference store. A name is
 * turned into its key through Key on each access, and a value is binarised on its way in, while
 * Read hands back the raw text for the caller to decode. Write and MigrateValue do not flush, so
 * the caller decides when Flush runs.
 */
#include "foundations/prefs_fields/PrefsField.h"

#include "foundations/core/Debug.h"
#include "foundations/extensions/StringExtensions.h"

#include "engine/prefs/PreferenceStore.h"

namespace Tarvo::PrefsFields {
namespace {
// Must equal PrefsField's c_NullField, which Load compares with what Read returns.
constexpr std::string_view NULL_FIELD = "#NULL#";
}

std::string PrefsStore::Key(const std::string_view fieldName) {
	return StringExtensions::Binarise(std::string(fieldName));
}

std::string PrefsStore::Read(const std::string_view fieldName) {
	return Engine::PreferenceStore::GetString(Key(fieldName), NULL_FIELD);
}

void PrefsStore::Write(const std::string_view fieldName, const Engine::NrbfValue& value) {
	Engine::PreferenceStore::SetString(Key(fieldName), StringExtensions::Binarise(value));
}

void PrefsStore::Flush() {
	Engine::PreferenceStore::Save();
}

void PrefsStore::LogLoadFailure(const std::string_view fieldName, const std::string_view reason) {
	Debug::LogError("Loading of " + std::string(fieldName) + " failed. Resetting to default values");
	Debug::LogError(reason);
}

void PrefsStore::MigrateValue(const std::string_view fieldName, const std::string_view newFieldName) {
	const std::string text = Read(fieldName);
	if (text == NULL_FIELD) {
		return;
	}
	// The text is copied still encoded, so the type of its value does not matter.
	Engine::PreferenceStore::SetString(Key(newFieldName), text);
	Engine::PreferenceStore::DeleteKey(Key(fieldName));
}
} // namespace Tarvo::PrefsFields

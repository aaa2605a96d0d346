/*
 * Rewrites a stored 32-bit integer as a double under the same name, for a double field to load
 * afterwards.
 */
#include "foundations/prefs_fields/DoublePrefsField.h"

namespace Tarvo::PrefsFields {
void DoublePrefsField::MigrateFromInt(const std::string_view fieldName) {
	const std::string text = PrefsStore::Read(fieldName);
	if (text == c_NullField) {
		return;
	}
	// Raises on a value that is already a double, before anything is written.
	const int32_t stored = PrefsValueCodec<int32_t>::FromStored(StringExtensions::Debinarise(text));
	PrefsStore::Write(fieldName, static_cast<double>(stored));
}
} // namespace Tarvo::PrefsFields

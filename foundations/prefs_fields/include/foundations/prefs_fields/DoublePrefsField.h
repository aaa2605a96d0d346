#pragma once

#include "foundations/prefs_fields/PrefsField.h"

namespace Tarvo::PrefsFields {
class DoublePrefsField : public PrefsField<double> {
public:
	DoublePrefsField(std::string fieldName, const double defaultValue,
	                 const MergeMethod mergeMethod = MergeMethod::Replace)
	    : PrefsField(std::move(fieldName), defaultValue, mergeMethod) {}
	/// In memory; marks the field changed.
	void AlterValue(const double val) { SetValue(m_FieldValue + val); }
	/// Turns a stored int into a stored double under the same name; nothing when absent. A stored value that is not
	/// an int raises std::invalid_argument and leaves the store unchanged. No flush.
	static void MigrateFromInt(std::string_view fieldName);
};
} // namespace Tarvo::PrefsFields

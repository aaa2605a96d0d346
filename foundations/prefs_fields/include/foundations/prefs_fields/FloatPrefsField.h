#pragma once

#include "foundations/prefs_fields/PrefsField.h"

namespace Tarvo::PrefsFields {
/// Always merged by Replace.
class FloatPrefsField : public PrefsField<float> {
public:
	FloatPrefsField(std::string fieldName, const float defaultValue)
	    : PrefsField(std::move(fieldName), defaultValue, MergeMethod::Replace) {}
	/// In memory; marks the field changed.
	void AlterValue(const float diff) { SetValue(m_FieldValue + diff); }
};
} // namespace Tarvo::PrefsFields

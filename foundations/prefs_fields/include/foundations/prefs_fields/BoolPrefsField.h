/*
 * Adds flipping to the generic field for bool values; name, default and merge method go straight
 * to the base, with Replace unless another is given.
 */
#pragma once

#include "foundations/prefs_fields/PrefsField.h"

namespace Tarvo::PrefsFields {
class BoolPrefsField : public PrefsField<bool> {
public:
	BoolPrefsField(std::string fieldName, const bool defaultValue, const MergeMethod mergeMethod = MergeMethod::Replace)
	    : PrefsField(std::move(fieldName), defaultValue, mergeMethod) {}
	/// In memory; marks the field changed.
	void ToggleValue() { SetValue(!m_FieldValue); }
};
} // namespace Tarvo::PrefsFields

/*
 * Keeps a text under a preference key: the constructor passes name, default and merge method to
 * PrefsField, which loads the stored text at once.
 */
#pragma once

#include "foundations/prefs_fields/PrefsField.h"

#include <string>

namespace Tarvo::PrefsFields {
class StringPrefsField : public PrefsField<std::string> {
public:
	StringPrefsField(std::string fieldName, std::string defaultValue,
	                 const MergeMethod mergeMethod = MergeMethod::Replace)
	    : PrefsField(std::move(fieldName), std::move(defaultValue), mergeMethod) {}
};
} // namespace Tarvo::PrefsFields

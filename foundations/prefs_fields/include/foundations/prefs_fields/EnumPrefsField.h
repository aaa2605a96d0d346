#pragma once

#include "foundations/prefs_fields/PrefsField.h"

#include <type_traits>

namespace Tarvo::PrefsFields {
/// An enumeration with a 32-bit base, stored with the names EnumStorageName<T> gives. Always merged by Replace.
template <typename T> class EnumPrefsField : public PrefsField<T> {
	// Checked when compiled rather than when constructed: a field of another type cannot be made at all.
	static_assert(std::is_enum_v<T>, "[EnumPrefsField] T must be an enumerated type");
	static_assert(sizeof(T) == sizeof(int32_t), "[EnumPrefsField] T must have a 32-bit base");

public:
	EnumPrefsField(std::string fieldName, const T defaultValue)
	    : PrefsField<T>(std::move(fieldName), defaultValue, PrefsField<T>::MergeMethod::Replace) {}
};
} // namespace Tarvo::PrefsFields

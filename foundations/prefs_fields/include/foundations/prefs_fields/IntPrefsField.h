#pragma once

#include "foundations/prefs_fields/PrefsField.h"

#include <cstdint>

namespace Tarvo::PrefsFields {
class IntPrefsField : public PrefsField<int32_t> {
public:
	IntPrefsField(std::string fieldName, const int32_t defaultValue,
	              const MergeMethod mergeMethod = MergeMethod::Replace)
	    : PrefsField(std::move(fieldName), defaultValue, mergeMethod) {}
	/// Adds in 32-bit wrap-around arithmetic, in memory; marks the field changed.
	void AlterValue(const int32_t diff) {
		SetValue(static_cast<int32_t>(static_cast<uint32_t>(m_FieldValue) + static_cast<uint32_t>(diff)));
	}
};
} // namespace Tarvo::PrefsFields

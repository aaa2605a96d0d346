#pragma once

#include "foundations/prefs_fields/PrefsField.h"

#include "engine/serialization/Decimal.h"

namespace Tarvo::PrefsFields {
class DecimalPrefsField : public PrefsField<Engine::Decimal> {
public:
	DecimalPrefsField(std::string fieldName, const Engine::Decimal& defaultValue,
	                  const MergeMethod mergeMethod = MergeMethod::Replace)
	    : PrefsField(std::move(fieldName), defaultValue, mergeMethod) {}
	/// In memory; marks the field changed. A sum the decimal type cannot hold raises std::overflow_error.
	void AlterValue(const Engine::Decimal& val) { SetValue(m_FieldValue + val); }
};
} // namespace Tarvo::PrefsFields

#pragma once

#include "engine/serialization/NrbfValue.h"

#include <string>

namespace Tarvo::PrefsFields {
/// A value a cloud save can collect and merge back.
class ICloudSavableData {
public:
	virtual ~ICloudSavableData() = default;
	[[nodiscard]] virtual std::string GetNameForCloud() const = 0;
	[[nodiscard]] virtual std::string GetValueForCloud() const = 0;
	/// Raises std::invalid_argument when the value is not of the field's type.
	virtual void MergeWithCloudValue(const Engine::NrbfValue& cloudSave) = 0;
};
} // namespace Tarvo::PrefsFields

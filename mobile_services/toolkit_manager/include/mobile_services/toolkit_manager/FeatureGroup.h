#pragma once

#include "mobile_services/toolkit_manager/BaseFeatureGroup.h"

#include <string_view>

namespace Tarvo::MobileToolkit {
/// A manifest group that is a plain list of enabled feature ids.
class FeatureGroup : public BaseFeatureGroup {
public:
	[[nodiscard]] const std::vector<std::string>& GetEnabledFeatures() override;
	/// Clears the dirty mark; the list is the stored list itself.
	const std::vector<std::string>& UpdateEnabledFeatures() override;
	/// Appends, also when already present.
	void AddFeature(std::string_view feature);
	/// Removes the first equal entry; nothing when absent.
	void RemoveFeature(std::string_view feature);

	void FromJson(const Engine::Json& json);
	[[nodiscard]] Engine::Json ToJson() const;

	std::vector<std::string> EnabledFeatures;
};
} // namespace Tarvo::MobileToolkit

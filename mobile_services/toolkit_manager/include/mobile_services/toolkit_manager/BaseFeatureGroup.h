#pragma once

#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace Tarvo::MobileToolkit {
/// One group of the toolkit feature manifest (editor tooling).
class BaseFeatureGroup {
public:
	virtual ~BaseFeatureGroup() = default;

	/// The group's enabled features, refreshed first when the group is dirty.
	[[nodiscard]] virtual const std::vector<std::string>& GetEnabledFeatures() = 0;
	/// Refreshes and returns the group's enabled features.
	virtual const std::vector<std::string>& UpdateEnabledFeatures() = 0;
	/// Whether any feature of the group is enabled.
	[[nodiscard]] bool IsEnabled() { return !GetEnabledFeatures().empty(); }

protected:
	BaseFeatureGroup() = default;
	BaseFeatureGroup(const BaseFeatureGroup&) = default;
	BaseFeatureGroup& operator=(const BaseFeatureGroup&) = default;

	/// Texts of an array member, in order; anything else in it is skipped.
	[[nodiscard]] static std::vector<std::string> ReadTexts(const Engine::Json* array);
	[[nodiscard]] static Engine::Json WriteTexts(const std::vector<std::string>& texts);

	// In memory only, never in the file.
	bool m_IsDirty = true;
};
} // namespace Tarvo::MobileToolkit

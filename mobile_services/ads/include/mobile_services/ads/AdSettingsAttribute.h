#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace Tarvo::MobileToolkit::Ads {
/// Marks a field of an ad platform as a setting kept in the ad settings' table under the field's name. The display
/// name, category and default serve the settings tooling; the running program uses only the mark and the name.
class AdSettingsAttribute {
public:
	AdSettingsAttribute(std::string displayName, std::string categoryName, std::string defaultValue)
	    : m_DisplayName(std::move(displayName)), m_CategoryName(std::move(categoryName)),
	      m_DefaultValue(std::move(defaultValue)) {}

	[[nodiscard]] const std::string& DisplayName() const { return m_DisplayName; }
	[[nodiscard]] const std::string& CategoryName() const { return m_CategoryName; }
	/// In the settings table's text form.
	[[nodiscard]] const std::string& DefaultValue() const { return m_DefaultValue; }

private:
	std::string m_DisplayName;
	std::string m_CategoryName;
	std::string m_DefaultValue;
};

/// One marked field of a platform object: its name, its mark and where its value goes, by field type. An
/// enumeration field is set through its member number.
struct AdSettingsField {
	using EnumSetter = std::function<void(int32_t)>;
	using Target = std::variant<int32_t*, std::string*, bool*, float*, EnumSetter, Engine::Color*>;

	std::string Name;
	AdSettingsAttribute Attribute;
	Target Field;
};
} // namespace Tarvo::MobileToolkit::Ads

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
/// Walks a record's public fields in declaration order; the XML writer reads each field, the reader assigns those it
/// finds. Names are the element names, case-sensitive.
class XmlFieldVisitor {
public:
	virtual ~XmlFieldVisitor() = default;
	virtual void Field(std::string_view name, bool& value) = 0;
	virtual void Field(std::string_view name, int32_t& value) = 0;
	virtual void Field(std::string_view name, double& value) = 0;
	virtual void Field(std::string_view name, std::string& value) = 0;
	/// A text that may be absent: an absent one is not written, and stays absent unless an element sets it.
	virtual void Field(std::string_view name, std::optional<std::string>& value) = 0;
	/// A list of flags, one "boolean" child per entry; reading appends to the list the record already holds.
	virtual void Field(std::string_view name, std::vector<bool>& value) = 0;
	/// A list of 32-bit integers, one "int" child per entry; reading appends as for flags.
	virtual void Field(std::string_view name, std::vector<int32_t>& value) = 0;
};
} // namespace Engine

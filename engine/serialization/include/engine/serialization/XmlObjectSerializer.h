#pragma once

#include "engine/serialization/IXmlSerializable.h"

#include <string>
#include <string_view>

namespace Engine {
/// Writes and reads records as the standard XML object serialiser lays them out: a "utf-16" declaration, the root named
/// after the record with the xsi and xsd namespace declarations, one element per field in XML Schema lexical forms,
/// two-space indentation.
class XmlObjectSerializer {
public:
	/// The record's document text; the record is only read. A text holding a control character XML cannot hold
	/// (a NUL, say) raises std::invalid_argument naming the field; a carriage return is written as "&#xD;".
	[[nodiscard]] static std::string Serialize(IXmlSerializable& record);
	/// Fills a record already holding its defaults: elements are matched by name in any order, unknown elements and
	/// attributes are skipped, missing ones leave the default. False with the reason in error when the text is not a
	/// document, the root has another name or a value does not parse; the record may then be partly filled.
	[[nodiscard]] static bool TryDeserialize(std::string_view text, IXmlSerializable& record, std::string& error);
};
} // namespace Engine

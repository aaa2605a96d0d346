#pragma once

#include "engine/serialization/IXmlSerializable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
/// What reading a stored document found.
struct XmlReadReport {
	enum class Outcome {
		Read = 0,
		/// Not well formed, no root, or a document type declared: no field was touched.
		NotADocument = 1,
		/// A document of another record: no field was touched.
		OtherRecord = 2,
		/// A document of the record whose BadFields did not parse; they keep the values they held, the rest is read.
		BadValues = 3,
	};
	Outcome Result = Outcome::Read;
	/// The first reason, empty when read.
	std::string Error;
	std::vector<std::string> BadFields;
};

/// Writes and reads records as the standard XML object serialiser lays them out: a "utf-16" declaration, the root named
/// after the record with the xsi and xsd namespace declarations, one element per field in XML Schema lexical forms,
/// two-space indentation.
class XmlObjectSerializer {
public:
	/// The record's document text; the record is only read. A text holding a control character XML cannot hold
	/// (a NUL, say) raises std::invalid_argument naming the field; a carriage return is written as "&#xD;".
	[[nodiscard]] static std::string Serialize(IXmlSerializable& record);
	/// Fills a record already holding its defaults: elements are matched by name in any order, unknown elements and
	/// attributes are skipped, missing ones and those that do not parse leave the default. A document type is refused
	/// and never applied, so no entity is ever expanded.
	[[nodiscard]] static XmlReadReport Read(std::string_view text, IXmlSerializable& record);
	/// As Read, but only true or false, with the first reason in error; the record may then be partly filled.
	[[nodiscard]] static bool TryDeserialize(std::string_view text, IXmlSerializable& record, std::string& error);
};
} // namespace Engine

#pragma once

#include "engine/serialization/Decimal.h"
#include "engine/serialization/IXmlSerializable.h"
#include "engine/serialization/NrbfValue.h"
#include "engine/serialization/XmlObjectSerializer.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Invariant-culture parsing and the text encodings of stored values. The parsers raise on malformed text, as the
// callers expect: std::invalid_argument for a format error, std::overflow_error for an integer out of range.
namespace StringExtensions {
/// "" gives 0; otherwise white space around, a leading sign and decimal digits.
[[nodiscard]] int ToInt(std::string_view text);
/// "" gives 0; "12.5%" gives 0.125 (a second "%" raises "Unexpected percentage string"); otherwise '.' decimals, ','
/// groups in the integer part, an exponent, white space around and a leading sign. Out of range gives infinity.
[[nodiscard]] float ToFloat(std::string_view text);
[[nodiscard]] double ToDouble(std::string_view text);
/// As ToDouble in decimal arithmetic, without exponent.
[[nodiscard]] Engine::Decimal ToDecimal(std::string_view text);
/// False exactly for "false" in any letter case; every other text, "" included, is true.
[[nodiscard]] bool ToBool(std::string_view text);
/// "1.2.3" gives 10203: each piece times 100 to the power of the pieces after it. Any malformed piece gives 0.
[[nodiscard]] int ToVersionInt(std::string_view version);

/// Base64 text of the value's binary stream, the storage encoding of preference keys and values.
[[nodiscard]] std::string Binarise(const Engine::NrbfValue& value);
/// The value back from such a text; raises std::invalid_argument with the reason when it is not one.
[[nodiscard]] Engine::NrbfValue Debinarise(std::string_view value);

/// The record's XML text as the XML object serialiser writes it, laid out by the record's most derived class.
[[nodiscard]] std::string XMLSerialize(Engine::IXmlSerializable& toSerialize);
/// A new T, default-constructed and then filled from the text; raises std::invalid_argument with the reader's
/// reason when the text is not a document of T.
template <typename T> [[nodiscard]] std::unique_ptr<T> XMLDeserialize(const std::string_view toDeserialize) {
	std::unique_ptr<T> record = std::make_unique<T>();
	std::string error;
	if (!Engine::XmlObjectSerializer::TryDeserialize(toDeserialize, *record, error)) {
		throw std::invalid_argument(error);
	}
	return record;
}

/// UTF-8 bytes, both ways.
[[nodiscard]] std::vector<uint8_t> ToBytes(std::string_view text);
[[nodiscard]] std::string FromBytes(const std::vector<uint8_t>& bytes);
/// Every "U+" and exactly five upper-case hexadecimal digits becomes that code point; on a bad one logs a warning
/// and returns the text unchanged.
[[nodiscard]] std::string UTF8ToUTF32(std::string_view text);
/// A space before each capital after a lower-case letter and before each capital (not the first letter) followed by a
/// lower-case letter: HelloWorld, HTMLParser give Hello World, HTML Parser. Letters are classified for the Latin,
/// Greek and Cyrillic scripts.
[[nodiscard]] std::string AddSpacesBeforeCapitalLettes(std::string_view text);
} // namespace StringExtensions

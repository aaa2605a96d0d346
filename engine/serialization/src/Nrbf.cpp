/*
 * Writes and reads a binary stream holding one value: a fixed header, one record picked by the
 * value's kind, and an end byte. Write appends to a StreamWriter field by field, and TryRead goes
 * through the same fields in the same order with a StreamReader, comparing the fixed ones with the
 * constants both sides share. The reader's first error sticks and makes later reads yield zeros or
 * empty strings, so the parsing functions can run several reads before they check Failed(). The
 * caller's value is assigned only after the whole stream has been accepted.
 */
#include "engine/serialization/Nrbf.h"

#include <array>
#include <bit>
#include <string_view>

namespace Engine {
namespace {
enum class RecordType : uint8_t {
	SerializedStreamHeader = 0x00,
	SystemClassWithMembersAndTypes = 0x04,
	ClassWithMembersAndTypes = 0x05,
	BinaryObjectString = 0x06,
	MessageEnd = 0x0B,
	BinaryLibrary = 0x0C,
};
enum class PrimitiveType : uint8_t { Boolean = 1, Double = 6, Int32 = 8, Single = 11 };
constexpr uint8_t MEMBER_KIND_PRIMITIVE = 0;
constexpr int32_t ROOT_ID = 1;
constexpr int32_t LIBRARY_ID = 2;
// The four integers after the header's type byte. The first names the object that is the root, so
// the value's own record must carry ROOT_ID too.
constexpr std::array<int32_t, 4> HEADER = {ROOT_ID, -1, 1, 0};
// Names in stream order, with lo before mid. The values follow in this order, so Write, ReadBoxed
// and Decimal::FromParts must agree on it.
constexpr std::array<std::string_view, 4> DECIMAL_MEMBERS = {"flags", "hi", "lo", "mid"};
constexpr std::string_view VALUE_MEMBER = "m_value";
constexpr std::string_view ENUM_MEMBER = "value__";

struct BoxedPrimitive {
	std::string_view ClassName;
	PrimitiveType Type;
};

class StreamWriter {
public:
	std::vector<uint8_t> Bytes;

	void Byte(const uint8_t value) { Bytes.push_back(value); }
	void Record(const RecordType type) { Byte(static_cast<uint8_t>(type)); }
	void Int32(const int32_t value) { Raw(static_cast<uint32_t>(value), 4); }
	// Lowest byte first, whatever the machine's byte order; count is 4 or 8 here.
	void Raw(const uint64_t value, const int count) {
		for (int i = 0; i < count; ++i) {
			Byte(static_cast<uint8_t>(value >> (8 * i)));
		}
	}
	// The length goes first in groups of seven bits, lowest group first, with the high bit set
	// while more follow. 300 becomes AC 02: the low seven bits are 0x2C, marked with 0x80, and 2
	// remains. The do loop gives an empty string its single zero byte.
	void String(const std::string_view text) {
		uint32_t length = static_cast<uint32_t>(text.size());
		do {
			const uint8_t group = length & 0x7Fu;
			length >>= 7;
			Byte(length != 0 ? (group | 0x80u) : group);
		} while (length != 0);
		Bytes.insert(Bytes.end(), text.begin(), text.end());
	}
	// Everything in a boxed primitive's record except the value, which the caller must append next
	// in the width of the type.
	void BoxedHeader(const BoxedPrimitive& boxed) {
		Record(RecordType::SystemClassWithMembersAndTypes);
		Int32(ROOT_ID);
		String(boxed.ClassName);
		Int32(1);
		String(VALUE_MEMBER);
		Byte(MEMBER_KIND_PRIMITIVE);
		Byte(static_cast<uint8_t>(boxed.Type));
	}
};

// Checks each sequence's form and also its code point, since well-formed bytes can still be an
// overlong spelling, a surrogate or a number past the Unicode range.
bool IsValidUtf8(const std::string_view text) {
	for (size_t i = 0; i < text.size();) {
		const uint8_t lead = static_cast<uint8_t>(text[i]);
		const size_t length = lead < 0x80         ? 1
		                      : (lead >> 5) == 6  ? 2
		                      : (lead >> 4) == 14 ? 3
		                      : (lead >> 3) == 30 ? 4
		                                          : 0;
		if (length == 0 || i + length > text.size()) {
			return false;
		}
		// The mask strips the length marker from the lead byte: 0x1F for two bytes, 0x0F for
		// three, 0x07 for four.
		uint32_t codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
		for (size_t j = 1; j < length; ++j) {
			const uint8_t next = static_cast<uint8_t>(text[i + j]);
			if ((next >> 6) != 2) {
				return false;
			}
			codePoint = (codePoint << 6) | (next & 0x3Fu);
		}
		// Indexed by sequence length; a smaller code point would have fitted a shorter sequence.
		// C0 80 decodes to 0, below 0x80, and is refused.
		constexpr std::array<uint32_t, 5> SMALLEST = {0, 0, 0x80, 0x800, 0x10000};
		if (codePoint < SMALLEST[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
			return false;
		}
		i += length;
	}
	return true;
}

// Reads the stream front to back; the first failure stops it and keeps its reason.
class StreamReader {
public:
	explicit StreamReader(const std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

	[[nodiscard]] bool Failed() const { return !m_Error.empty(); }
	[[nodiscard]] const std::string& Error() const { return m_Error; }
	[[nodiscard]] bool AtEnd() const { return m_Position == m_Bytes.size(); }

	// Returns false so that callers can fail and return in one statement. Failed() is judged by
	// the text, so a reason must not be empty. Keeping the first one means a truncated stream is
	// reported as such, not as the mismatch its zero bytes cause later.
	bool Fail(const std::string& reason) {
		if (m_Error.empty()) {
			m_Error = reason;
		}
		return false;
	}

	uint8_t Byte() {
		// After any failure the position stands still and the result is 0. Zero is also a valid
		// record type and member kind, so a matching byte alone does not prove that it was read.
		if (Failed() || m_Position >= m_Bytes.size()) {
			Fail("The binary stream ended unexpectedly.");
			return 0;
		}
		return m_Bytes[m_Position++];
	}
	uint64_t Raw(const int count) {
		uint64_t value = 0;
		for (int i = 0; i < count; ++i) {
			// The cast comes before the shift because bytes four to seven move past the width of
			// an int.
			value |= static_cast<uint64_t>(Byte()) << (8 * i);
		}
		return value;
	}
	int32_t Int32() { return static_cast<int32_t>(static_cast<uint32_t>(Raw(4))); }

	std::string String() {
		uint32_t length = 0;
		for (int shift = 0;; shift += 7) {
			const uint8_t group = Byte();
			if (Failed()) {
				return {};
			}
			// The fifth group may add only three bits, which keeps the length below 2^31. A
			// continuation bit there also exceeds 0x07, so the loop cannot go on to a sixth group.
			if (shift == 28 && group > 0x07) {
				Fail("The binary stream holds an invalid string length.");
				return {};
			}
			length |= static_cast<uint32_t>(group & 0x7Fu) << shift;
			if ((group & 0x80u) == 0) {
				// The writer never ends on an empty group: "8A 00" for 10 is a second spelling, refused.
				if (shift > 0 && group == 0) {
					Fail("The binary stream holds an overlong string length.");
					return {};
				}
				break;
			}
		}
		// Compared with what is left, not by adding to the position, so a huge length cannot wrap
		// around; it is refused before memory is taken for it.
		if (length > m_Bytes.size() - m_Position) {
			Fail("The binary stream holds a string longer than the stream.");
			return {};
		}
		std::string text(reinterpret_cast<const char*>(m_Bytes.data() + m_Position), length);
		m_Position += length;
		if (!IsValidUtf8(text)) {
			Fail("The binary stream holds a string that is not UTF-8.");
			return {};
		}
		return text;
	}

	bool Expect(const bool condition, const std::string& reason) { return condition || Fail(reason); }
	// Also returns true when the stream has already failed, including during this read. False
	// means only a mismatch, so callers need a Failed() check before they rely on what was read.
	bool ExpectInt32(const int32_t expected, const std::string& what) {
		const int32_t value = Int32();
		return Failed() || Expect(value == expected, "The binary stream holds an unexpected " + what + ".");
	}
	bool ExpectString(const std::string_view expected, const std::string& what) {
		const std::string value = String();
		return Failed() || Expect(value == expected, "The binary stream holds an unexpected " + what + ".");
	}

private:
	std::span<const uint8_t> m_Bytes;
	size_t m_Position = 0;
	std::string m_Error;
};

// Write picks entries by position, so the order boolean, int32, single, double must stay.
constexpr std::array<BoxedPrimitive, 4> BOXED = {{
    {"System.Boolean", PrimitiveType::Boolean},
    {"System.Int32", PrimitiveType::Int32},
    {"System.Single", PrimitiveType::Single},
    {"System.Double", PrimitiveType::Double},
}};

// The stream lists the kinds of all members first and then all their types, hence two loops. A
// stream cut within the kinds passes the first loop on zero bytes and fails in the second, as no
// primitive type is 0.
bool ReadMemberTypes(StreamReader& reader, const size_t count, const PrimitiveType type) {
	for (size_t i = 0; i < count; ++i) {
		if (reader.Byte() != MEMBER_KIND_PRIMITIVE) {
			return reader.Fail("The binary stream holds a member that is not a primitive.");
		}
	}
	for (size_t i = 0; i < count; ++i) {
		if (reader.Byte() != static_cast<uint8_t>(type)) {
			return reader.Fail("The binary stream holds a member of an unexpected primitive type.");
		}
	}
	return !reader.Failed();
}

bool ReadBoxed(StreamReader& reader, NrbfValue& value) {
	if (!reader.ExpectInt32(ROOT_ID, "object id")) {
		return false;
	}
	const std::string className = reader.String();
	// Checked here so that a cut stream is not looked up as a class with an empty name.
	if (reader.Failed()) {
		return false;
	}
	if (className == "System.Decimal") {
		if (!reader.ExpectInt32(4, "member count")) {
			return false;
		}
		for (const std::string_view member : DECIMAL_MEMBERS) {
			if (!reader.ExpectString(member, "member name")) {
				return false;
			}
		}
		if (!ReadMemberTypes(reader, DECIMAL_MEMBERS.size(), PrimitiveType::Int32)) {
			return false;
		}
		const int32_t flags = reader.Int32();
		const int32_t hi = reader.Int32();
		const int32_t lo = reader.Int32();
		const int32_t mid = reader.Int32();
		const std::optional<Decimal> parsed = Decimal::FromParts(flags, hi, lo, mid);
		// Missing parts read as zero would form a valid decimal, so the stream state is tested
		// along with the flags. When the stream had already failed, Fail keeps that earlier
		// reason.
		if (reader.Failed() || !parsed) {
			return reader.Fail("The binary stream holds an invalid decimal.");
		}
		value = *parsed;
		return true;
	}
	const BoxedPrimitive* boxed = nullptr;
	for (const BoxedPrimitive& candidate : BOXED) {
		if (candidate.ClassName == className) {
			boxed = &candidate;
		}
	}
	if (boxed == nullptr) {
		return reader.Fail("The binary stream holds an unknown class.");
	}
	if (!reader.ExpectInt32(1, "member count") || !reader.ExpectString(VALUE_MEMBER, "member name") ||
	    !ReadMemberTypes(reader, 1, boxed->Type)) {
		return false;
	}
	switch (boxed->Type) {
	case PrimitiveType::Boolean: {
		// Only 0 and 1 are accepted, the two bytes Write produces; value may already be set when 2
		// is refused, but TryRead then discards it.
		const uint8_t flag = reader.Byte();
		value = flag != 0;
		return !reader.Failed() && reader.Expect(flag <= 1, "The binary stream holds an invalid boolean.");
	}
	case PrimitiveType::Int32: value = reader.Int32(); break;
	// The bits are taken over unchanged, so negative zero and NaN payloads survive a round trip.
	case PrimitiveType::Single: value = std::bit_cast<float>(static_cast<uint32_t>(reader.Raw(4))); break;
	case PrimitiveType::Double: value = std::bit_cast<double>(reader.Raw(8)); break;
	}
	return !reader.Failed();
}

// Called after the library record's type byte. The library comes first, then the class that refers
// back to it by id, with that id placed after the member types and before the value.
bool ReadEnum(StreamReader& reader, NrbfValue& value) {
	NrbfEnum result;
	const int32_t libraryId = reader.Int32();
	result.AssemblyName = reader.String();
	// Any id above ROOT_ID will do, not just the LIBRARY_ID that Write uses, as long as the class
	// repeats it.
	if (reader.Failed() || !reader.Expect(libraryId > ROOT_ID, "The binary stream holds an invalid library id.")) {
		return false;
	}
	if (reader.Byte() != static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes)) {
		return reader.Fail("The binary stream holds a library without its class.");
	}
	if (!reader.ExpectInt32(ROOT_ID, "object id")) {
		return false;
	}
	result.TypeName = reader.String();
	if (reader.Failed() || !reader.ExpectInt32(1, "member count") || !reader.ExpectString(ENUM_MEMBER, "member name") ||
	    !ReadMemberTypes(reader, 1, PrimitiveType::Int32) || !reader.ExpectInt32(libraryId, "library id")) {
		return false;
	}
	result.Value = reader.Int32();
	value = std::move(result);
	return !reader.Failed();
}
} // namespace

// Exactly one branch runs, and together they cover every alternative of NrbfValue; a new kind
// needs a branch here and a case in the reader. The text "hi" takes 26 bytes: 17 for the header, 8
// for its record (type, id, length, two characters) and 1 for the end.
std::vector<uint8_t> Nrbf::Write(const NrbfValue& value) {
	StreamWriter writer;
	writer.Record(RecordType::SerializedStreamHeader);
	for (const int32_t field : HEADER) {
		writer.Int32(field);
	}
	if (const std::string* text = std::get_if<std::string>(&value)) {
		writer.Record(RecordType::BinaryObjectString);
		writer.Int32(ROOT_ID);
		writer.String(*text);
	} else if (const Decimal* number = std::get_if<Decimal>(&value)) {
		writer.Record(RecordType::SystemClassWithMembersAndTypes);
		writer.Int32(ROOT_ID);
		writer.String("System.Decimal");
		writer.Int32(static_cast<int32_t>(DECIMAL_MEMBERS.size()));
		for (const std::string_view member : DECIMAL_MEMBERS) {
			writer.String(member);
		}
		for (size_t i = 0; i < DECIMAL_MEMBERS.size(); ++i) {
			writer.Byte(MEMBER_KIND_PRIMITIVE);
		}
		for (size_t i = 0; i < DECIMAL_MEMBERS.size(); ++i) {
			writer.Byte(static_cast<uint8_t>(PrimitiveType::Int32));
		}
		for (const int32_t part : {number->Flags(), number->Hi(), number->Lo(), number->Mid()}) {
			writer.Int32(part);
		}
	} else if (const NrbfEnum* enumeration = std::get_if<NrbfEnum>(&value)) {
		writer.Record(RecordType::BinaryLibrary);
		writer.Int32(LIBRARY_ID);
		writer.String(enumeration->AssemblyName);
		writer.Record(RecordType::ClassWithMembersAndTypes);
		writer.Int32(ROOT_ID);
		writer.String(enumeration->TypeName);
		writer.Int32(1);
		writer.String(ENUM_MEMBER);
		writer.Byte(MEMBER_KIND_PRIMITIVE);
		writer.Byte(static_cast<uint8_t>(PrimitiveType::Int32));
		// Ties the class to the library record above; ReadEnum refuses the stream if the two ids
		// differ.
		writer.Int32(LIBRARY_ID);
		writer.Int32(enumeration->Value);
	} else if (const bool* flag = std::get_if<bool>(&value)) {
		writer.BoxedHeader(BOXED[0]);
		writer.Byte(*flag ? 1 : 0);
	} else if (const int32_t* integer = std::get_if<int32_t>(&value)) {
		writer.BoxedHeader(BOXED[1]);
		writer.Int32(*integer);
	} else if (const float* single = std::get_if<float>(&value)) {
		writer.BoxedHeader(BOXED[2]);
		writer.Raw(std::bit_cast<uint32_t>(*single), 4);
	} else if (const double* real = std::get_if<double>(&value)) {
		writer.BoxedHeader(BOXED[3]);
		writer.Raw(std::bit_cast<uint64_t>(*real), 8);
	}
	writer.Record(RecordType::MessageEnd);
	// Bytes is a member, not a local variable, so without the move the return would copy it.
	return std::move(writer.Bytes);
}

bool Nrbf::TryRead(const std::span<const uint8_t> bytes, NrbfValue& value, std::string& error) {
	StreamReader reader(bytes);
	if (reader.Byte() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
		reader.Fail("The binary stream does not start with a header.");
	}
	// Runs on after a mismatch without harm, since the first reason is kept and the record is
	// parsed only if none was set.
	for (const int32_t field : HEADER) {
		reader.ExpectInt32(field, "header");
	}
	NrbfValue read;
	if (!reader.Failed()) {
		// RecordType has a fixed underlying type, so converting an unlisted byte is well defined
		// and leads to the default case.
		switch (static_cast<RecordType>(reader.Byte())) {
		case RecordType::BinaryObjectString:
			if (reader.ExpectInt32(ROOT_ID, "object id")) {
				read = reader.String();
			}
			break;
		// The results of ReadBoxed and ReadEnum can be ignored, because whenever they return false
		// the reader holds the reason.
		case RecordType::SystemClassWithMembersAndTypes: ReadBoxed(reader, read); break;
		case RecordType::BinaryLibrary: ReadEnum(reader, read); break;
		default: reader.Fail("The binary stream holds an unknown record."); break;
		}
	}
	if (!reader.Failed() && reader.Byte() != static_cast<uint8_t>(RecordType::MessageEnd)) {
		reader.Fail("The binary stream does not end with the message end.");
	}
	if (!reader.Failed() && !reader.AtEnd()) {
		reader.Fail("The binary stream has bytes after the message end.");
	}
	if (reader.Failed()) {
		// On failure only error is written and value keeps what it held; on success error is left
		// alone.
		error = reader.Error();
		return false;
	}
	value = std::move(read);
	return true;
}
} // namespace Engine

#include "engine/serialization/XmlObjectSerializer.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {
constexpr const char* FLAG_ENTRY = "boolean";
constexpr const char* INT_ENTRY = "int";

// The shortest digits that read back to value, without sign or point, and the decimal exponent of the first one.
void ShortestDigits(const double value, std::string& digits, int& exponent) {
	char buffer[40];
	const std::to_chars_result result =
	    std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
	const std::string_view scientific(buffer, static_cast<size_t>(result.ptr - buffer));
	const size_t exponentAt = scientific.find('e');
	for (const char c : scientific.substr(0, exponentAt)) {
		if (c >= '0' && c <= '9') {
			digits += c;
		}
	}
	// The exponent is written "e+15" or "e-07"; the integer reader takes no "+".
	std::string_view exponentText = scientific.substr(exponentAt + 1);
	if (exponentText.front() == '+') {
		exponentText.remove_prefix(1);
	}
	std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
}

// Positional for decimal exponents -4 to 14, past them "1E+15" and "1.5E-07": a day stamp reads "1728000000", never
// "1.728E+09".
std::string DoubleText(const double value) {
	if (std::isnan(value)) {
		return "NaN";
	}
	if (std::isinf(value)) {
		return value > 0 ? "INF" : "-INF";
	}
	std::string digits;
	int exponent = 0;
	ShortestDigits(value, digits, exponent);
	std::string text = std::signbit(value) ? "-" : "";
	if (exponent < -4 || exponent > 14) {
		text += digits.substr(0, 1);
		if (digits.size() > 1) {
			text += "." + digits.substr(1);
		}
		const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
		return text + "E" + (exponent < 0 ? "-" : "+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
	}
	if (exponent < 0) {
		return text + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
	}
	const auto whole = static_cast<size_t>(exponent) + 1;
	if (digits.size() <= whole) {
		return text + digits + std::string(whole - digits.size(), '0');
	}
	return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string_view Trimmed(std::string_view text) {
	constexpr std::string_view WHITE_SPACE = " \t\r\n";
	const size_t first = text.find_first_not_of(WHITE_SPACE);
	if (first == std::string_view::npos) {
		return {};
	}
	return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

template <typename T> bool ParseNumber(std::string_view text, T& value) {
	text = Trimmed(text);
	if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
		text.remove_prefix(1);
	}
	// Read into a local: the reader stores a number it took from the front of "7x", which is not the text's value.
	T parsed{};
	const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), parsed);
	if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
		return false;
	}
	value = parsed;
	return true;
}

bool ParseBool(const std::string_view text, bool& value) {
	const std::string_view trimmed = Trimmed(text);
	if (trimmed == "true" || trimmed == "1" || trimmed == "false" || trimmed == "0") {
		value = trimmed == "true" || trimmed == "1";
		return true;
	}
	return false;
}

// XML 1.0 holds no control character but tab, line feed and carriage return, not even escaped: writing one would
// cut the text at a NUL or make a document no reader takes, so the store refuses it.
void RefuseUnwritable(const std::string_view name, const std::string_view text) {
	for (const char c : text) {
		const auto code = static_cast<unsigned char>(c);
		if (code < 0x20 && c != '\t' && c != '\n' && c != '\r') {
			constexpr std::string_view HEX = "0123456789ABCDEF";
			throw std::invalid_argument("The text of " + std::string(name) + " holds the character 0x" +
			                            HEX[code >> 4] + HEX[code & 15] + ", which XML cannot hold.");
		}
	}
}

// The double forms the writer writes: digits, sign, point, exponent; the special values are matched apart.
bool IsDoubleText(const std::string_view text) {
	return text.find_first_not_of("0123456789+-.eE") == std::string_view::npos;
}

class XmlWriter final : public XmlFieldVisitor {
public:
	explicit XmlWriter(pugi::xml_node root) : m_Root(root) {}

	void Field(const std::string_view name, bool& value) override { Text(name, value ? "true" : "false"); }
	void Field(const std::string_view name, int32_t& value) override { Text(name, std::to_string(value)); }
	void Field(const std::string_view name, double& value) override { Text(name, DoubleText(value)); }
	void Field(const std::string_view name, std::string& value) override { Text(name, value); }
	void Field(const std::string_view name, std::optional<std::string>& value) override {
		if (value.has_value()) {
			Text(name, *value);
		}
	}
	void Field(const std::string_view name, std::vector<bool>& value) override {
		pugi::xml_node list = m_Root.append_child(std::string(name).c_str());
		for (const bool entry : value) {
			list.append_child(FLAG_ENTRY).text().set(entry ? "true" : "false");
		}
	}
	void Field(const std::string_view name, std::vector<int32_t>& value) override {
		pugi::xml_node list = m_Root.append_child(std::string(name).c_str());
		for (const int32_t entry : value) {
			list.append_child(INT_ENTRY).text().set(std::to_string(entry).c_str());
		}
	}

private:
	pugi::xml_node m_Root;

	void Text(const std::string_view name, const std::string& text) {
		RefuseUnwritable(name, text);
		pugi::xml_node element = m_Root.append_child(std::string(name).c_str());
		if (!text.empty()) {
			element.text().set(text.c_str());
		}
	}
};

class XmlReader final : public XmlFieldVisitor {
public:
	explicit XmlReader(pugi::xml_node root) : m_Root(root) {}

	std::string Error;
	std::vector<std::string> BadFields;

	void Field(const std::string_view name, bool& value) override {
		Read(name, [&](const std::string_view text) { return ParseBool(text, value); });
	}
	void Field(const std::string_view name, int32_t& value) override {
		Read(name, [&](const std::string_view text) { return ParseNumber(text, value); });
	}
	void Field(const std::string_view name, double& value) override {
		Read(name, [&](const std::string_view text) {
			const std::string_view trimmed = Trimmed(text);
			if (trimmed == "INF" || trimmed == "-INF" || trimmed == "NaN") {
				value = trimmed == "NaN" ? std::nan("") : (trimmed == "INF" ? INFINITY : -INFINITY);
				return true;
			}
			return IsDoubleText(trimmed) && ParseNumber(trimmed, value);
		});
	}
	void Field(const std::string_view name, std::string& value) override {
		Read(name, [&](const std::string_view text) {
			value = text;
			return true;
		});
	}
	void Field(const std::string_view name, std::optional<std::string>& value) override {
		Read(name, [&](const std::string_view text) {
			value = std::string(text);
			return true;
		});
	}
	void Field(const std::string_view name, std::vector<bool>& value) override {
		ReadList(name, FLAG_ENTRY, value,
		         [](const std::string_view text, bool& entry) { return ParseBool(text, entry); });
	}
	void Field(const std::string_view name, std::vector<int32_t>& value) override {
		ReadList(name, INT_ENTRY, value,
		         [](const std::string_view text, int32_t& entry) { return ParseNumber(text, entry); });
	}

private:
	pugi::xml_node m_Root;

	void Fail(const std::string_view name) {
		if (Error.empty()) {
			Error = "The element " + std::string(name) + " holds a value that does not parse.";
		}
		BadFields.emplace_back(name);
	}

	template <typename T, typename Parse>
	void ReadList(const std::string_view name, const char* entryName, std::vector<T>& value, Parse parse) {
		const pugi::xml_node list = m_Root.child(std::string(name).c_str());
		const size_t before = value.size();
		for (const pugi::xml_node entry : list.children(entryName)) {
			T parsed{};
			if (!parse(std::string_view(entry.text().get()), parsed)) {
				// A list read in part would shift every later entry, so a bad one leaves the list as it was.
				value.resize(before);
				Fail(name);
				return;
			}
			value.push_back(parsed);
		}
	}

	template <typename Parse> void Read(const std::string_view name, Parse parse) {
		const pugi::xml_node element = m_Root.child(std::string(name).c_str());
		if (element && !parse(std::string_view(element.text().get()))) {
			Fail(name);
		}
	}
};
} // namespace

std::string XmlObjectSerializer::Serialize(IXmlSerializable& record) {
	pugi::xml_document document;
	pugi::xml_node declaration = document.append_child(pugi::node_declaration);
	declaration.append_attribute("version") = "1.0";
	declaration.append_attribute("encoding") = "utf-16";
	pugi::xml_node root = document.append_child(std::string(record.XmlTypeName()).c_str());
	root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
	root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
	XmlWriter writer(root);
	record.VisitXmlFields(writer);
	std::ostringstream stream;
	document.save(stream, "  ", pugi::format_indent, pugi::encoding_utf8);
	std::string written = stream.str();
	while (!written.empty() && written.back() == '\n') {
		written.pop_back();
	}
	// A reader turns a bare carriage return into a line feed, so one in a text goes out as a character reference;
	// the writer puts none of its own into the document.
	std::string text;
	text.reserve(written.size());
	for (const char c : written) {
		if (c == '\r') {
			text += "&#xD;";
		} else {
			text += c;
		}
	}
	return text;
}

XmlReadReport XmlObjectSerializer::Read(const std::string_view text, IXmlSerializable& record) {
	pugi::xml_document document;
	// The declaration names utf-16 because the text lives in memory; the bytes here are always UTF-8.
	// A text of white space only is the text of its element, not layout. The document type is parsed only to be
	// refused: its declarations are never applied.
	const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(),
	                                                           pugi::parse_default | pugi::parse_declaration |
	                                                               pugi::parse_doctype | pugi::parse_ws_pcdata_single,
	                                                           pugi::encoding_utf8);
	if (!parsed) {
		return {XmlReadReport::Outcome::NotADocument,
		        std::string("The text is not an XML document: ") + parsed.description()};
	}
	for (const pugi::xml_node node : document.children()) {
		if (node.type() == pugi::node_doctype) {
			return {XmlReadReport::Outcome::NotADocument, "The XML document declares a document type."};
		}
	}
	const pugi::xml_node root = document.document_element();
	if (!root) {
		return {XmlReadReport::Outcome::NotADocument, "The XML document has no root element."};
	}
	if (std::string_view(root.name()) != record.XmlTypeName()) {
		return {XmlReadReport::Outcome::OtherRecord, "The XML document's root " + std::string(root.name()) +
		                                                 " is not " + std::string(record.XmlTypeName()) + "."};
	}
	XmlReader reader(root);
	record.VisitXmlFields(reader);
	if (reader.BadFields.empty()) {
		return {};
	}
	return {XmlReadReport::Outcome::BadValues, reader.Error, reader.BadFields};
}

bool XmlObjectSerializer::TryDeserialize(const std::string_view text, IXmlSerializable& record, std::string& error) {
	XmlReadReport report = Read(text, record);
	error = std::move(report.Error);
	return report.Result == XmlReadReport::Outcome::Read;
}
} // namespace Engine

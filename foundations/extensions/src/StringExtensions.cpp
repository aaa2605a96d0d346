/*
 * Turns text into numbers, flags, version codes and stored object values, and writes such values
 * back as text. The float, double and decimal readers handle empty text first, then share one
 * percentage step, to which each gives its own parser and its own division by a hundred. Malformed
 * numbers raise, except in the version reader, which answers 0.
 */
#include "foundations/extensions/StringExtensions.h"

#include "InvariantNumbers.h"

#include "foundations/extensions/NumberExtensions.h"

#include "engine/serialization/Base64.h"
#include "engine/serialization/Nrbf.h"

using Tarvo::Core::ParseInvariantInt;

namespace StringExtensions {
namespace {
// A text ending in "%" is a percentage: exactly one "%", at the very end.
template <typename T, typename Parse, typename Hundredth>
T ParsePercentOr(const std::string_view text, Parse parse, Hundredth hundredth) {
	if (text.empty() || text.back() != '%') {
		return parse(text);
	}
	// The last character is known to be "%", so the first one found must be that same one. In
	// "5%%" the first is at 1 and the last at 2, which raises.
	if (text.find('%') != text.size() - 1) {
		throw std::invalid_argument("Unexpected percentage string");
	}
	// "12.5%" parses as 12.5 and becomes 0.125. A lone "%" leaves empty text for the parser,
	// because the callers' empty check saw the whole text.
	return hundredth(parse(text.substr(0, text.size() - 1)));
}
} // namespace

int ToInt(const std::string_view text) {
	return text.empty() ? 0 : ParseInvariantInt(text);
}

float ToFloat(const std::string_view text) {
	if (text.empty()) {
		return 0.0f;
	}
	return ParsePercentOr<float>(text, Tarvo::Core::ParseInvariantFloat,
	                             [](const float value) { return value / 100.0f; });
}

double ToDouble(const std::string_view text) {
	if (text.empty()) {
		return 0.0;
	}
	return ParsePercentOr<double>(text, Tarvo::Core::ParseInvariantDouble,
	                              [](const double value) { return value / 100.0; });
}

Engine::Decimal ToDecimal(const std::string_view text) {
	if (text.empty()) {
		return Engine::Decimal{};
	}
	const auto parse = [](const std::string_view number) {
		const std::optional<Engine::Decimal> value = Engine::Decimal::TryParse(number);
		if (!value) {
			throw std::invalid_argument("Input string was not in a correct format.");
		}
		return *value;
	};
	return ParsePercentOr<Engine::Decimal>(text, parse,
	                                       [](const Engine::Decimal& value) { return value / Engine::Decimal(100); });
}

bool ToBool(const std::string_view text) {
	return !Tarvo::Core::EqualsIgnoringCase(text, "false");
}

int ToVersionInt(const std::string_view version) {
	if (version.empty()) {
		return 0;
	}
	const std::vector<std::string_view> pieces = Tarvo::Core::SplitAt(version, '.');
	try {
		// Summed unsigned so that a large version wraps round; overflow in a signed sum would be
		// undefined.
		uint32_t sum = 0;
		const int count = static_cast<int>(pieces.size());
		for (int i = 0; i < count; ++i) {
			// "1.2.3" gets the weights 10000, 100 and 1, giving 10203. Codes sort like versions
			// only while the later pieces stay below 100.
			const int weight = NumberExtensions::Pow(100, count - 1 - i);
			sum += static_cast<uint32_t>(ParseInvariantInt(pieces[static_cast<size_t>(i)])) *
			       static_cast<uint32_t>(weight);
		}
		return static_cast<int>(sum);
	} catch (const std::exception&) {
		// One unreadable or empty piece discards the whole sum, so "1.a" gives 0 and not 100.
		return 0;
	}
}

std::string Binarise(const Engine::NrbfValue& value) {
	return Engine::Base64::Encode(Engine::Nrbf::Write(value));
}

Engine::NrbfValue Debinarise(const std::string_view value) {
	const std::optional<std::vector<uint8_t>> bytes = Engine::Base64::Decode(value);
	if (!bytes) {
		throw std::invalid_argument("The input is not a valid Base-64 string.");
	}
	Engine::NrbfValue read;
	std::string error;
	// The reader reports failure through its result and error text; raising the same type as above
	// gives callers one exception to catch for both stages.
	if (!Engine::Nrbf::TryRead(*bytes, read, error)) {
		throw std::invalid_argument(error);
	}
	return read;
}

std::string XMLSerialize(Engine::IXmlSerializable& toSerialize) {
	return Engine::XmlObjectSerializer::Serialize(toSerialize);
}

std::vector<uint8_t> ToBytes(const std::string_view text) {
	return {text.begin(), text.end()};
}

std::string FromBytes(const std::vector<uint8_t>& bytes) {
	return {bytes.begin(), bytes.end()};
}
} // namespace StringExtensions

#include "NumberText.h"

#include "engine/app/Application.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Tarvo::Cheats {
namespace {
// The general format of the platform: the shortest round-trip digits, fixed notation unless the decimal exponent
// passes the type's precision (15 digits for doubles, 7 for floats) or the value is below 0.0001.
template <typename T> std::string General(const T value, const int precision) {
	if (std::isnan(value)) {
		return "NaN";
	}
	if (std::isinf(value)) {
		return value > 0 ? "Infinity" : "-Infinity";
	}
	if (value == 0) {
		return "0";
	}
	char buffer[64];
	const std::to_chars_result result =
	    std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value), std::chars_format::scientific);
	const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
	const std::size_t exponentAt = text.find('e');
	std::string digits;
	for (const char c : text.substr(0, exponentAt)) {
		if (c != '.') {
			digits.push_back(c);
		}
	}
	const int exponent = std::atoi(std::string(text.substr(exponentAt + 1)).c_str());
	const std::string separator = Engine::Application::CurrentCulture().DecimalSeparator;
	std::string out = value < 0 ? "-" : "";
	if (exponent >= precision || exponent < -4) {
		out += digits.substr(0, 1);
		if (digits.size() > 1) {
			out += separator + digits.substr(1);
		}
		const int magnitude = std::abs(exponent);
		out += std::string(exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
		return out;
	}
	if (exponent < 0) {
		return out + "0" + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
	}
	const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
	if (digits.size() <= integerDigits) {
		return out + digits + std::string(integerDigits - digits.size(), '0');
	}
	return out + digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
}
} // namespace

std::string FieldValueText(const float value) {
	double shown = static_cast<double>(value);
	// Rounded as the platform rounds to 2 decimals: scaled, to the nearest integer with halves to even, scaled back.
	if (std::fabs(shown) < 1e16) {
		shown = std::nearbyint(shown * 100.0) / 100.0;
	}
	return General(shown, 15);
}

std::string GeneralText(const float value) {
	return General(value, 7);
}
} // namespace Tarvo::Cheats

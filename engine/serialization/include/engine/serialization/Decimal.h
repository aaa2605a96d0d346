#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
/// A 96-bit decimal number with a scale of 0 to 28 and a sign, stored as flags, hi, lo and mid like the binary
/// serialiser's decimal record. Results that need more digits are rounded half to even; results that cannot be held
/// raise std::overflow_error.
class Decimal {
public:
	Decimal() = default;
	/// The integer value, scale 0.
	explicit Decimal(int64_t value);

	/// Builds a value from its stored parts; nullopt when the flags are not a valid sign and scale.
	[[nodiscard]] static std::optional<Decimal> FromParts(int32_t flags, int32_t hi, int32_t lo, int32_t mid);
	/// Invariant-culture text: white space around, a leading sign, ',' group separators in the integer part, '.' as the
	/// decimal point, no exponent. Extra fraction digits are rounded half to even; nullopt on malformed text or
	/// overflow.
	[[nodiscard]] static std::optional<Decimal> TryParse(std::string_view text);

	/// Bit 31 the sign, bits 16 to 23 the scale.
	[[nodiscard]] int32_t Flags() const { return static_cast<int32_t>(m_Flags); }
	[[nodiscard]] int32_t Hi() const { return static_cast<int32_t>(m_Hi); }
	[[nodiscard]] int32_t Lo() const { return static_cast<int32_t>(m_Lo); }
	[[nodiscard]] int32_t Mid() const { return static_cast<int32_t>(m_Mid); }
	[[nodiscard]] int Scale() const { return static_cast<int>((m_Flags >> 16) & 0xFFu); }
	[[nodiscard]] bool IsNegative() const { return (m_Flags & 0x80000000u) != 0; }
	[[nodiscard]] bool IsZero() const { return m_Lo == 0 && m_Mid == 0 && m_Hi == 0; }

	/// Invariant text with every digit of the scale kept ("1.50"), no exponent, no sign on zero.
	[[nodiscard]] std::string ToString() const;

	friend Decimal operator+(const Decimal& a, const Decimal& b);
	friend Decimal operator-(const Decimal& a, const Decimal& b);
	friend Decimal operator*(const Decimal& a, const Decimal& b);
	/// Raises std::domain_error on a zero divisor.
	friend Decimal operator/(const Decimal& a, const Decimal& b);
	Decimal operator-() const;
	/// Numeric comparison: 1.0 equals 1.00.
	friend bool operator==(const Decimal& a, const Decimal& b);
	friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
	uint32_t m_Flags = 0;
	uint32_t m_Hi = 0;
	uint32_t m_Lo = 0;
	uint32_t m_Mid = 0;

	friend class DecimalArithmetic;
};
} // namespace Engine

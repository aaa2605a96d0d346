#pragma once

#include <array>
#include <cstdint>

namespace Engine {
/// An unsigned 256-bit integer in 32-bit words, lowest first: room for a decimal product or an aligned sum.
struct WideInt {
	static constexpr int WORDS = 8;
	std::array<uint32_t, WORDS> Words{};

	[[nodiscard]] static WideInt FromParts(uint32_t lo, uint32_t mid, uint32_t hi);
	[[nodiscard]] bool IsZero() const;
	/// Whether the value fits in 96 bits, the mantissa of a decimal.
	[[nodiscard]] bool FitsMantissa() const;
	/// Whether the value is below 2^bits.
	[[nodiscard]] bool FitsBits(int bits) const;
	[[nodiscard]] bool IsOdd() const { return (Words[0] & 1u) != 0; }

	void MultiplySmall(uint32_t factor);
	void AddSmall(uint32_t addend);
	/// Divides in place and returns the remainder.
	uint32_t DivideSmall(uint32_t divisor);
	void MultiplyByPowerOfTen(int power);

	void Add(const WideInt& other);
	/// Requires *this >= other.
	void Subtract(const WideInt& other);
	void ShiftLeftOne();
	[[nodiscard]] int Compare(const WideInt& other) const;

	[[nodiscard]] static WideInt Multiply(const WideInt& a, const WideInt& b);
	/// Quotient of a by a non-zero b; the remainder goes to remainder.
	[[nodiscard]] static WideInt Divide(const WideInt& a, const WideInt& b, WideInt& remainder);
};
} // namespace Engine

/*
 * Does decimal arithmetic on integer mantissas held in a WideInt, with the power of ten kept apart
 * as the scale. Sums, products, quotients and parsed text all end in DecimalArithmetic::Make,
 * which brings the mantissa back to 96 bits and the scale to 28 or less and rounds on what was
 * dropped. The dropped part travels as a Tail, so its digits need no storage. Comparison and text
 * output work on the mantissa directly and never round.
 */
#include "engine/serialization/Decimal.h"

#include "WideInt.h"
#include "engine/serialization/InvariantText.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {
constexpr int MAX_SCALE = 28;
constexpr uint32_t SIGN_BIT = 0x80000000u;
constexpr const char* OVERFLOW_TEXT = "Value was either too large or too small for a Decimal.";

// What lies beyond the last kept digit, enough to round half to even.
enum class Tail { Exact = 0, BelowHalf = 1, Half = 2, AboveHalf = 3 };

// Moves the cut one digit to the left: digit becomes the highest dropped one and tail describes
// what lay below it. Cutting 1251 to 12 drops 1 (BelowHalf), then 5 (AboveHalf), so it rounds up
// to 13; cutting 1250 gives Exact, then Half, and the even 12 stays.
Tail DropDigit(const uint32_t digit, const Tail tail) {
	if (digit > 5) {
		return Tail::AboveHalf;
	}
	if (digit == 5) {
		return tail == Tail::Exact ? Tail::Half : Tail::AboveHalf;
	}
	if (digit > 0) {
		return Tail::BelowHalf;
	}
	return tail == Tail::Exact ? Tail::Exact : Tail::BelowHalf;
}

// A digit after the first dropped one only tells whether the dropped part is exactly what the first digit says.
Tail LaterDroppedDigit(const uint32_t digit, const Tail tail) {
	// Parsing meets dropped digits from the highest down, the reverse of DropDigit, so a later
	// digit can only refine the verdict: 5 then 1 turns Half into AboveHalf.
	if (digit == 0) {
		return tail;
	}
	if (tail == Tail::Exact) {
		return Tail::BelowHalf;
	}
	return tail == Tail::Half ? Tail::AboveHalf : tail;
}
} // namespace

// Stays outside the unnamed namespace because Decimal befriends Engine::DecimalArithmetic; a class
// inside it would be a different one without access to the private words.
class DecimalArithmetic {
public:
	static WideInt Mantissa(const Decimal& value) { return WideInt::FromParts(value.m_Lo, value.m_Mid, value.m_Hi); }

	/// Reduces a mantissa to 96 bits and the scale to 28, rounding half to even; throws when it cannot.
	static Decimal Make(WideInt mantissa, int scale, const bool negative, Tail tail) {
		for (;;) {
			while (scale > MAX_SCALE || !mantissa.FitsMantissa()) {
				// At scale 0 the lowest digit belongs to the integer part, so dropping it would
				// change the magnitude instead of the precision.
				if (scale == 0) {
					throw std::overflow_error(OVERFLOW_TEXT);
				}
				tail = DropDigit(mantissa.DivideSmall(10), tail);
				--scale;
			}
			const bool roundUp = tail == Tail::AboveHalf || (tail == Tail::Half && mantissa.IsOdd());
			tail = Tail::Exact;
			if (!roundUp) {
				break;
			}
			mantissa.AddSmall(1);
			// Rounding 2^96 - 1 up needs a 97th bit. The loop then drops one more digit, or throws
			// when the scale is already 0.
			if (mantissa.FitsMantissa()) {
				break;
			}
		}
		Decimal result;
		result.m_Lo = mantissa.Words[0];
		result.m_Mid = mantissa.Words[1];
		result.m_Hi = mantissa.Words[2];
		// A result that is zero, even one rounded down to it, never carries a sign.
		const bool signedResult = negative && !result.IsZero();
		result.m_Flags = (static_cast<uint32_t>(scale) << 16) | (signedResult ? SIGN_BIT : 0u);
		return result;
	}

	/// Both mantissas at the larger scale; a 96-bit mantissa times 10^28 still fits the wide integer.
	static int Align(const Decimal& a, const Decimal& b, WideInt& alignedA, WideInt& alignedB) {
		alignedA = Mantissa(a);
		alignedB = Mantissa(b);
		const int scale = std::max(a.Scale(), b.Scale());
		alignedA.MultiplyByPowerOfTen(scale - a.Scale());
		alignedB.MultiplyByPowerOfTen(scale - b.Scale());
		return scale;
	}

	static Decimal Add(const Decimal& a, const Decimal& b, const bool negateB) {
		WideInt x;
		WideInt y;
		const int scale = Align(a, b, x, y);
		const bool negativeA = a.IsNegative();
		// Subtraction is addition with b's sign flipped; from here on only signs and magnitudes
		// matter.
		const bool negativeB = b.IsNegative() != negateB;
		if (negativeA == negativeB) {
			x.Add(y);
			return Make(x, scale, negativeA, Tail::Exact);
		}
		// The smaller magnitude is taken from the larger, and the result has the larger one's
		// sign. 1.5 - 2.25 aligns to 150 and 225, leaving 75 at scale 2 with b's flipped sign:
		// -0.75.
		if (x.Compare(y) >= 0) {
			x.Subtract(y);
			return Make(x, scale, negativeA, Tail::Exact);
		}
		y.Subtract(x);
		return Make(y, scale, negativeB, Tail::Exact);
	}

	static Decimal Divide(const Decimal& a, const Decimal& b) {
		if (b.IsZero()) {
			throw std::domain_error("Attempted to divide by zero.");
		}
		const WideInt divisor = Mantissa(b);
		WideInt numerator = Mantissa(a);
		int scale = a.Scale() - b.Scale();
		// A scale cannot be negative, so the numerator takes the missing zeros: 6 / 0.5 starts at
		// scale -1 and becomes 60 / 5 at scale 0.
		if (scale < 0) {
			numerator.MultiplyByPowerOfTen(-scale);
			scale = 0;
		}
		WideInt remainder;
		WideInt quotient = WideInt::Divide(numerator, divisor, remainder);
		// Add digits while the division is inexact and they still fit, as the decimal type keeps the most precision.
		while (!remainder.IsZero() && scale < MAX_SCALE) {
			// One step of long division; the remainder is below the divisor, so digit is 0 to 9.
			// It works on copies because a digit that does not fit must leave quotient and
			// remainder intact for the rounding below. 1 / 8 adds 1, 2 and 5, giving 125 at scale
			// 3.
			WideInt next = quotient;
			next.MultiplySmall(10);
			WideInt scaledRemainder = remainder;
			scaledRemainder.MultiplySmall(10);
			WideInt nextRemainder;
			const WideInt digit = WideInt::Divide(scaledRemainder, divisor, nextRemainder);
			next.Add(digit);
			if (!next.FitsMantissa()) {
				break;
			}
			quotient = next;
			remainder = nextRemainder;
			++scale;
		}
		Tail tail = Tail::Exact;
		if (!remainder.IsZero()) {
			// Comparing twice the remainder with the divisor places it against one half without a
			// fraction. 2 / 3 stops at scale 28 with remainder 2, and 4 > 3 rounds the last 6 up
			// to 7.
			WideInt twice = remainder;
			twice.ShiftLeftOne();
			const int order = twice.Compare(divisor);
			tail = order < 0 ? Tail::BelowHalf : (order == 0 ? Tail::Half : Tail::AboveHalf);
		}
		return Make(quotient, scale, a.IsNegative() != b.IsNegative(), tail);
	}

	static std::optional<Decimal> Parse(std::string_view text) {
		text = InvariantText::TrimWhiteSpace(text);
		bool negative = false;
		if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
			negative = text.front() == '-';
			text.remove_prefix(1);
		}
		WideInt mantissa;
		int scale = 0;
		int digits = 0;
		bool inFraction = false;
		bool dropping = false;
		Tail tail = Tail::Exact;
		for (size_t i = 0; i < text.size(); ++i) {
			const char c = text[i];
			if (c == '.' && !inFraction) {
				inFraction = true;
				continue;
			}
			// Separators are skipped wherever they stand after the first integer digit; group
			// sizes are not checked.
			if (c == ',' && !inFraction && digits > 0) {
				continue;
			}
			if (c < '0' || c > '9') {
				return std::nullopt;
			}
			++digits;
			const uint32_t digit = static_cast<uint32_t>(c - '0');
			WideInt next = mantissa;
			next.MultiplySmall(10);
			next.AddSmall(digit);
			if (!dropping && (!next.FitsMantissa() || (inFraction && scale == MAX_SCALE))) {
				// Integer digits past what a decimal holds overflow; fraction digits past it only decide the rounding.
				if (!inFraction) {
					return std::nullopt;
				}
				dropping = true;
				tail = DropDigit(digit, Tail::Exact);
				continue;
			}
			// Once one digit is dropped, no later one may enter the mantissa, even if it would
			// fit, or the places would shift.
			if (dropping) {
				tail = LaterDroppedDigit(digit, tail);
				continue;
			}
			mantissa = next;
			if (inFraction) {
				++scale;
			}
		}
		if (digits == 0) {
			return std::nullopt;
		}
		// Rounding can still overflow: "79228162514264337593543950335.5" holds the largest
		// mantissa, which is odd, so the half rounds it up past 96 bits at scale 0.
		try {
			return Make(mantissa, scale, negative, tail);
		} catch (const std::overflow_error&) {
			return std::nullopt;
		}
	}
};

Decimal::Decimal(const int64_t value) {
	// Negating as unsigned keeps the lowest int64_t defined: its magnitude 2^63 has no positive
	// int64_t.
	const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
	m_Lo = static_cast<uint32_t>(magnitude);
	m_Mid = static_cast<uint32_t>(magnitude >> 32);
	m_Flags = value < 0 ? SIGN_BIT : 0u;
}

std::optional<Decimal> Decimal::FromParts(const int32_t flags, const int32_t hi, const int32_t lo, const int32_t mid) {
	const uint32_t bits = static_cast<uint32_t>(flags);
	const uint32_t scale = (bits >> 16) & 0xFFu;
	// Stray bits outside sign and scale are refused. A signed zero passes and keeps its sign bit,
	// which ToString and the comparison ignore.
	if ((bits & ~(SIGN_BIT | 0x00FF0000u)) != 0 || scale > MAX_SCALE) {
		return std::nullopt;
	}
	Decimal value;
	value.m_Flags = bits;
	value.m_Hi = static_cast<uint32_t>(hi);
	value.m_Lo = static_cast<uint32_t>(lo);
	value.m_Mid = static_cast<uint32_t>(mid);
	return value;
}

std::optional<Decimal> Decimal::TryParse(const std::string_view text) {
	return DecimalArithmetic::Parse(text);
}

std::string Decimal::ToString() const {
	WideInt mantissa = DecimalArithmetic::Mantissa(*this);
	std::string digits;
	do {
		digits.push_back(static_cast<char>('0' + mantissa.DivideSmall(10)));
	} while (!mantissa.IsZero());
	const size_t scale = static_cast<size_t>(Scale());
	// Leaves at least one digit before the point: 5 at scale 2 is padded to "500", reversed to
	// "005" and printed as "0.05".
	while (digits.size() <= scale) {
		digits.push_back('0');
	}
	std::reverse(digits.begin(), digits.end());
	if (scale > 0) {
		digits.insert(digits.size() - scale, 1, '.');
	}
	if (IsNegative() && !IsZero()) {
		digits.insert(digits.begin(), '-');
	}
	return digits;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
	return DecimalArithmetic::Add(a, b, false);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
	return DecimalArithmetic::Add(a, b, true);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
	const WideInt product = WideInt::Multiply(DecimalArithmetic::Mantissa(a), DecimalArithmetic::Mantissa(b));
	return DecimalArithmetic::Make(product, a.Scale() + b.Scale(), a.IsNegative() != b.IsNegative(), Tail::Exact);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
	return DecimalArithmetic::Divide(a, b);
}

Decimal Decimal::operator-() const {
	Decimal negated = *this;
	if (!IsZero()) {
		negated.m_Flags ^= SIGN_BIT;
	}
	return negated;
}

bool operator==(const Decimal& a, const Decimal& b) {
	return (a <=> b) == std::strong_ordering::equal;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
	const bool negativeA = a.IsNegative() && !a.IsZero();
	const bool negativeB = b.IsNegative() && !b.IsZero();
	if (negativeA != negativeB) {
		return negativeA ? std::strong_ordering::less : std::strong_ordering::greater;
	}
	WideInt x;
	WideInt y;
	DecimalArithmetic::Align(a, b, x, y);
	// Between two negative numbers the larger magnitude is the smaller value, so the operands
	// swap.
	const int order = negativeA ? y.Compare(x) : x.Compare(y);
	return order < 0 ? std::strong_ordering::less
	                 : (order == 0 ? std::strong_ordering::equal : std::strong_ordering::greater);
}
} // namespace Engine

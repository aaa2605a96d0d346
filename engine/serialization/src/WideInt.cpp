/*
 * Fixed-width unsigned arithmetic over an array of 32-bit words, lowest word first. Additions and
 * multiplications work from the low word up, passing a 64-bit carry along, while division and
 * comparison start at the high word. A carry out of the top word is dropped, so results wrap
 * modulo 2^256, and callers can use the fit checks to detect a value too wide for its target. Long
 * division is built from the shift, compare and subtract steps.
 */
#include "WideInt.h"

namespace Engine {
WideInt WideInt::FromParts(const uint32_t lo, const uint32_t mid, const uint32_t hi) {
	WideInt value;
	value.Words[0] = lo;
	value.Words[1] = mid;
	value.Words[2] = hi;
	return value;
}

bool WideInt::IsZero() const {
	for (const uint32_t word : Words) {
		if (word != 0) {
			return false;
		}
	}
	return true;
}

bool WideInt::FitsMantissa() const {
	return FitsBits(96);
}

// Only words from bits / 32 upward can break the limit. For 40 bits, word 1 may use its low 8 bits
// and words 2 to 7 must be zero; for 96, words 3 to 7 must be zero.
bool WideInt::FitsBits(const int bits) const {
	for (int i = bits / 32; i < WORDS; ++i) {
		const uint32_t allowed = (i == bits / 32 && bits % 32 != 0) ? ((1u << (bits % 32)) - 1u) : 0u;
		if ((Words[i] & ~allowed) != 0) {
			return false;
		}
	}
	return true;
}

void WideInt::MultiplySmall(const uint32_t factor) {
	uint64_t carry = 0;
	for (uint32_t& word : Words) {
		const uint64_t product = static_cast<uint64_t>(word) * factor + carry;
		word = static_cast<uint32_t>(product);
		carry = product >> 32;
	}
}

void WideInt::AddSmall(const uint32_t addend) {
	uint64_t carry = addend;
	for (int i = 0; i < WORDS && carry != 0; ++i) {
		const uint64_t sum = static_cast<uint64_t>(Words[i]) + carry;
		Words[i] = static_cast<uint32_t>(sum);
		carry = sum >> 32;
	}
}

uint32_t WideInt::DivideSmall(const uint32_t divisor) {
	uint64_t remainder = 0;
	for (int i = WORDS - 1; i >= 0; --i) {
		// The remainder stays below the divisor, so each quotient digit fits in 32 bits. A zero
		// divisor is not checked for.
		const uint64_t current = (remainder << 32) | Words[i];
		Words[i] = static_cast<uint32_t>(current / divisor);
		remainder = current % divisor;
	}
	return static_cast<uint32_t>(remainder);
}

void WideInt::MultiplyByPowerOfTen(int power) {
	// 10^9 is the largest power of ten that fits in 32 bits, so a power of 11 takes three
	// multiplications, not eleven.
	for (; power >= 9; power -= 9) {
		MultiplySmall(1000000000u);
	}
	for (; power > 0; --power) {
		MultiplySmall(10u);
	}
}

void WideInt::Add(const WideInt& other) {
	uint64_t carry = 0;
	for (int i = 0; i < WORDS; ++i) {
		const uint64_t sum = static_cast<uint64_t>(Words[i]) + other.Words[i] + carry;
		Words[i] = static_cast<uint32_t>(sum);
		carry = sum >> 32;
	}
}

void WideInt::Subtract(const WideInt& other) {
	int64_t borrow = 0;
	for (int i = 0; i < WORDS; ++i) {
		const int64_t difference = static_cast<int64_t>(Words[i]) - other.Words[i] - borrow;
		borrow = difference < 0 ? 1 : 0;
		// Adding 2^32 after a borrow brings the word back into range: 0 - 1 gives -1, stored as
		// 0xFFFFFFFF.
		Words[i] = static_cast<uint32_t>(difference + (borrow << 32));
	}
}

void WideInt::ShiftLeftOne() {
	// Going from the top down reads each lower word's high bit before that word is shifted.
	for (int i = WORDS - 1; i > 0; --i) {
		Words[i] = (Words[i] << 1) | (Words[i - 1] >> 31);
	}
	Words[0] <<= 1;
}

int WideInt::Compare(const WideInt& other) const {
	for (int i = WORDS - 1; i >= 0; --i) {
		if (Words[i] != other.Words[i]) {
			return Words[i] < other.Words[i] ? -1 : 1;
		}
	}
	return 0;
}

WideInt WideInt::Multiply(const WideInt& a, const WideInt& b) {
	WideInt product;
	for (int i = 0; i < WORDS; ++i) {
		uint64_t carry = 0;
		for (int j = 0; i + j < WORDS; ++j) {
			const uint64_t current = static_cast<uint64_t>(a.Words[i]) * b.Words[j] + product.Words[i + j] + carry;
			product.Words[i + j] = static_cast<uint32_t>(current);
			carry = current >> 32;
		}
	}
	return product;
}

WideInt WideInt::Divide(const WideInt& a, const WideInt& b, WideInt& remainder) {
	WideInt quotient;
	// Cleared before a and b are read, so remainder must not be the same object as either.
	remainder = WideInt{};
	for (int bit = WORDS * 32 - 1; bit >= 0; --bit) {
		remainder.ShiftLeftOne();
		remainder.Words[0] |= (a.Words[bit / 32] >> (bit % 32)) & 1u;
		if (remainder.Compare(b) >= 0) {
			remainder.Subtract(b);
			quotient.Words[bit / 32] |= 1u << (bit % 32);
		}
	}
	return quotient;
}
} // namespace Engine

#include "RowOrder.h"

#include <algorithm>
#include <cctype>

namespace Tarvo::Cheats {
namespace {
// Primary weight of one byte: its group first, then the letter without case. Bytes past ASCII sort as letters.
int PrimaryWeight(const unsigned char c) {
	if (std::isspace(c) != 0) {
		return c;
	}
	if (std::isdigit(c) != 0) {
		return 0x200 + c;
	}
	if (std::isalpha(c) != 0 || c >= 0x80) {
		return 0x300 + std::tolower(c);
	}
	return 0x100 + c;
}
} // namespace

bool RowTextLess(const std::string_view a, const std::string_view b) {
	const std::size_t common = std::min(a.size(), b.size());
	for (std::size_t i = 0; i < common; ++i) {
		const int left = PrimaryWeight(static_cast<unsigned char>(a[i]));
		const int right = PrimaryWeight(static_cast<unsigned char>(b[i]));
		if (left != right) {
			return left < right;
		}
	}
	if (a.size() != b.size()) {
		return a.size() < b.size();
	}
	for (std::size_t i = 0; i < common; ++i) {
		const bool leftLower = std::islower(static_cast<unsigned char>(a[i])) != 0;
		const bool rightLower = std::islower(static_cast<unsigned char>(b[i])) != 0;
		if (leftLower != rightLower) {
			return leftLower;
		}
	}
	return false;
}
} // namespace Tarvo::Cheats

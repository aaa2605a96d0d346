#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Engine::Testing {
/// Byte streams written out by hand in tests of binary formats.
using Bytes = std::vector<uint8_t>;

/// The parts one after the other.
inline Bytes Concat(std::initializer_list<Bytes> parts) {
	Bytes all;
	for (const Bytes& part : parts) {
		all.insert(all.end(), part.begin(), part.end());
	}
	return all;
}

/// The text's own bytes, without terminator.
inline Bytes TextBytes(const std::string_view text) {
	return {text.begin(), text.end()};
}

/// The 17-byte header record of a binary object stream: root id 1, header id -1, version 1.0.
inline Bytes NrbfHeader() {
	return {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
}
} // namespace Engine::Testing

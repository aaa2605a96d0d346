#pragma once

#include "engine/serialization/NrbfValue.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {
/// The subset of the MS-NRBF binary object format that stored preference keys and values use: a header, one string,
/// boxed primitive, decimal or enumeration record, and the message end.
class Nrbf {
public:
	/// The stream for one value; text is written as its UTF-8 bytes.
	[[nodiscard]] static std::vector<uint8_t> Write(const NrbfValue& value);
	/// Reads exactly one of the record shapes Write produces. Any other record, member layout or primitive type, a
	/// truncated or oversized length, invalid UTF-8 or bytes after the message end: false, with the reason in error.
	[[nodiscard]] static bool TryRead(std::span<const uint8_t> bytes, NrbfValue& value, std::string& error);
};
} // namespace Engine

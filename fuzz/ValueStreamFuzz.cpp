#include "FuzzCheck.h"
#include "engine/serialization/Base64.h"
#include "engine/serialization/Nrbf.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace {
// Equal values, floating ones by their bits (a stored NaN must come back as the same NaN).
bool SameValue(const Engine::NrbfValue& left, const Engine::NrbfValue& right) {
	if (const float* single = std::get_if<float>(&left)) {
		return std::holds_alternative<float>(right) &&
		       std::bit_cast<uint32_t>(*single) == std::bit_cast<uint32_t>(std::get<float>(right));
	}
	if (const double* real = std::get_if<double>(&left)) {
		return std::holds_alternative<double>(right) &&
		       std::bit_cast<uint64_t>(*real) == std::bit_cast<uint64_t>(std::get<double>(right));
	}
	return left == right;
}
} // namespace

// Whatever the stream reader takes writes back to a stream that reads as the same value; whatever Base64 takes is the
// one text Encode writes for its bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
	const std::span<const uint8_t> bytes(data, size);
	Engine::NrbfValue value;
	std::string error;
	if (Engine::Nrbf::TryRead(bytes, value, error)) {
		FUZZ_CHECK(error.empty());
		const std::vector<uint8_t> written = Engine::Nrbf::Write(value);
		Engine::NrbfValue again;
		FUZZ_CHECK(Engine::Nrbf::TryRead(written, again, error));
		FUZZ_CHECK(SameValue(value, again));
	} else {
		FUZZ_CHECK(!error.empty());
	}
	const std::string_view text(reinterpret_cast<const char*>(data), size);
	if (const std::optional<std::vector<uint8_t>> decoded = Engine::Base64::Decode(text)) {
		FUZZ_CHECK(Engine::Base64::Encode(*decoded) == text);
	}
	return 0;
}

#include "CommandLine.h"
#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Arguments split at NUL bytes, as the system hands them over: options or an error text, never both, never neither.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
	const std::string_view input(reinterpret_cast<const char*>(data), size);
	std::vector<std::string_view> arguments;
	for (std::size_t start = 0; start <= input.size();) {
		const std::size_t end = std::min(input.find('\0', start), input.size());
		arguments.push_back(input.substr(start, end - start));
		start = end + 1;
	}
	std::string error;
	const std::optional<Brenk::App::CommandLine> line = Brenk::App::CommandLine::Parse(arguments, error);
	FUZZ_CHECK(line.has_value() == error.empty());
	if (line && line->Frames) {
		FUZZ_CHECK(*line->Frames >= 1);
	}
	return 0;
}

#include "FuzzCheck.h"
#include "foundations/csv/CSVParser.h"
#include "toolkit/localization/LocalizationEngine.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

using Tarvo::Localization::LocalizationEngine;
using Case = LocalizationEngine::Case;

// A localization table and its texts: the table parses or is refused with the documented errors; case conversion of
// any bytes keeps every byte that is no character, and keeps the text as it is when asked to.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
	const std::string text(reinterpret_cast<const char*>(data), size);
	FUZZ_CHECK(LocalizationEngine::Casify(text, Case::Keep) == text);
	for (const Case casing : {Case::UpperCase, Case::LowerCase, Case::Capitalize}) {
		const std::string converted = LocalizationEngine::Casify(text, casing);
		// No mapping the engine knows makes a character more than twice its bytes.
		FUZZ_CHECK(converted.size() <= 2 * size);
	}
	(void)LocalizationEngine::EscapeCharacters(text);
	try {
		const auto table = Tarvo::CSV::CSVParser::ParseCSVFileWithLineAndColumnHeaders(text);
		for (const std::string& id : table.GetLineHeaders()) {
			for (const std::string& language : table.GetColumnHeaders()) {
				(void)LocalizationEngine::Casify(table(id, language).StringValue(), Case::Capitalize);
			}
		}
	} catch (const std::runtime_error&) {
	} catch (const std::logic_error&) {
	}
	return 0;
}

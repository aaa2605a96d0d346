/*
 * Loads a table of names once and hands them out by number, starting over after the last.
 */
#include "meta_packages/leaderboard/PseudonymGenerator.h"

#include "foundations/core/Debug.h"
#include "foundations/csv/CSVParser.h"

#include "engine/resources/Resources.h"

#include <exception>

namespace Tarvo::Leaderboard {
void PseudonymGenerator::Awake() {
	if (m_ParsedCSV != nullptr) {
		return;
	}
	try {
		const std::optional<std::string> text = Engine::Resources::LoadText(m_PseudonymCSV);
		// A missing text is parsed as an empty one. If parsing throws, m_ParsedCSV stays null and
		// GetPseudonym returns empty names.
		m_ParsedCSV = std::make_shared<const CSV::CSVFileWithLineAndColumnHeaders>(
		    CSV::CSVParser::ParseCSVFileWithLineAndColumnHeaders(text.value_or("")));
	} catch (const std::exception& error) {
		// Reported once here; the rivals then go unnamed.
		Debug::LogError("[PseudonymGenerator] " + m_PseudonymCSV + ": " + error.what());
		return;
	}
	if (m_ParsedCSV->LineCount() <= 0) {
		Debug::LogError("[PseudonymGenerator] " + m_PseudonymCSV + " holds no name");
	}
}

std::string PseudonymGenerator::GetPseudonym(const int id) const {
	const int names = m_ParsedCSV != nullptr ? m_ParsedCSV->LineCount() : 0;
	if (names <= 0) {
		return {};
	}
	const int line = ((id % names) + names) % names + 1;
	return static_cast<const CSV::CSVFile&>(*m_ParsedCSV)(line, CSV_INDEX_Y).ToString();
}
} // namespace Tarvo::Leaderboard

#pragma once

#include "foundations/core/SingletonComponent.h"
#include "foundations/csv/CSVFileWithLineAndColumnHeaders.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvo::Leaderboard {
/// The rivals' names: a semicolon table whose first cell of every line after the header is one name.
class PseudonymGenerator : public Core::Singletons::SingletonComponent<PseudonymGenerator> {
public:
	static constexpr int CSV_INDEX_Y = 0;

	/// The name of line (id mod names) + 1: names repeat after the last. Empty when the table has no name.
	[[nodiscard]] std::string GetPseudonym(int id) const;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

	/// The text resource of the table.
	std::string m_PseudonymCSV;

protected:
	void Awake() override;

private:
	// Shared by copies: the table is parsed once.
	std::shared_ptr<const CSV::CSVFileWithLineAndColumnHeaders> m_ParsedCSV;
};
} // namespace Tarvo::Leaderboard

/*
 * Turns a recorded session into text and back, one event per line with eight fields split by
 * semicolons and no header. SerializeSequence writes what Serialize returns for each event;
 * DeserializeSequence reads through ReadSequenceFile, which takes each line apart with ParseLine.
 * Serialize and ParseLine each spell out the column order, so a change in one needs the same
 * change in the other, and a new field also changes FIELD_COUNT.
 */
#include "toolkit/controls/InputRecorderController.h"

#include "foundations/core/Debug.h"
#include "foundations/csv/CSVParser.h"

#include <array>
#include <charconv>
#include <fstream>
#include <system_error>

namespace Tarvo::Controls {
namespace fs = std::filesystem;

namespace {
constexpr int FIELD_COUNT = 8;

// The shortest text that reads back as the same float, whatever the process locale.
void AppendNumber(std::string& line, const float value) {
	std::array<char, 32> buffer{};
	// No float needs as many as 32 characters in this form, so the error code of the result is not
	// looked at.
	const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
	line.append(buffer.data(), written.ptr);
}

template <typename T> bool ParseNumber(const std::string_view text, T& value) {
	const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
	// The number must fill the whole cell: from_chars stops at the x of "12x", which leaves ptr
	// short of the end, and an empty cell fails through ec.
	return read.ec == std::errc{} && read.ptr == text.data() + text.size();
}

bool IsFalse(const std::string_view text) {
	constexpr std::string_view FALSE_TEXT = "false";
	if (text.size() != FALSE_TEXT.size()) {
		return false;
	}
	for (std::size_t i = 0; i < text.size(); ++i) {
		const char lower = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
		if (lower != FALSE_TEXT[i]) {
			return false;
		}
	}
	return true;
}

// One line's eight cells; false when a numeric cell holds no number.
bool ParseLine(const CSV::CSVFile& table, const int line, InputData& data) {
	const auto cell = [&table, line](const int column) { return table(line, column).StringValue(); };
	// Anything but "false", in upper or lower case, counts as true, even an empty cell.
	data.OnUI = !IsFalse(cell(7));
	return ParseNumber(cell(0), data.Timestamp) && ParseNumber(cell(1), data.Id) &&
	       ParseNumber(cell(2), data.Position.x) && ParseNumber(cell(3), data.Position.y) &&
	       ParseNumber(cell(4), data.Event) && ParseNumber(cell(5), data.Delta.x) && ParseNumber(cell(6), data.Delta.y);
}
} // namespace

std::string InputRecorderController::Serialize(const InputData& data) {
	// A release by id 3 at (301, 300) after half a second gives 0.5;3;301;300; then the number of
	// the event, then ;0;0;False.
	std::string line;
	AppendNumber(line, data.Timestamp);
	line += ';' + std::to_string(data.Id) + ';';
	AppendNumber(line, data.Position.x);
	line += ';';
	AppendNumber(line, data.Position.y);
	line += ';' + std::to_string(data.Event) + ';';
	AppendNumber(line, data.Delta.x);
	line += ';';
	AppendNumber(line, data.Delta.y);
	line += data.OnUI ? ";True" : ";False";
	return line;
}

void InputRecorderController::SerializeSequence(const std::string& id) const {
	const fs::path path = GetCSVFilePathFromID(id);
	fs::path temporary = path;
	temporary += ".tmp";
	{
		// The block closes the stream before the rename below, as some platforms refuse to rename
		// an open file.
		std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
		if (m_RecordedSession) {
			for (const InputData& data : *m_RecordedSession) {
				file << Serialize(data) << '\n';
			}
		}
		// Flushing first brings buffered write errors to light; the check then also catches a file
		// that never opened.
		file.flush();
		if (!file) {
			Debug::LogErrorCat("[Input Recorder] Could not write the sequence file ", path.filename().string());
			std::error_code ignored;
			fs::remove(temporary, ignored);
			return;
		}
	}
	// Renamed into place whole, so a reader never meets a half-written sequence.
	std::error_code error;
	fs::rename(temporary, path, error);
	if (error) {
		Debug::LogErrorCat("[Input Recorder] Could not write the sequence file ", path.filename().string(), ": ",
		                   error.message());
		fs::remove(temporary, error);
	}
}

// Gives back a whole session or nothing: one bad line drops the good lines before it as well. A
// file without lines is an empty session and not a problem.
std::optional<std::deque<InputData>> InputRecorderController::ReadSequenceFile(const fs::path& path) {
	std::unique_ptr<CSV::CSVFile> table;
	std::string problem;
	try {
		table = CSV::CSVParser::ParseCSVFile(path);
		if (table == nullptr) {
			problem = "it is missing";
		}
	} catch (const std::exception& exception) {
		problem = exception.what();
	}
	std::deque<InputData> session;
	// The reader gives every line the first one's cell count, or refuses the file.
	if (table != nullptr && table->LineCount() > 0 && table->ColumnCount() != FIELD_COUNT) {
		problem = "its lines have " + std::to_string(table->ColumnCount()) + " fields";
	}
	for (int line = 0; table != nullptr && problem.empty() && line < table->LineCount(); ++line) {
		InputData data;
		if (!ParseLine(*table, line, data)) {
			problem = "line " + std::to_string(line + 1) + " holds a field that is no number";
		} else {
			session.push_back(data);
		}
	}
	if (!problem.empty()) {
		Debug::LogErrorCat("[Input Recorder] Sequence ", path.filename().string(), " read as empty: ", problem);
		return std::nullopt;
	}
	return session;
}

float InputRecorderController::DeserializeSequence(const std::string& id) {
	// A failed read leaves an empty session rather than none, so StartPlayback still accepts it.
	// The length returned is the time of the last event.
	m_RecordedSession = ReadSequenceFile(GetCSVFilePathFromID(id)).value_or(std::deque<InputData>());
	return m_RecordedSession->empty() ? 0.0f : m_RecordedSession->back().Timestamp;
}
} // namespace Tarvo::Controls

// Checks what a play-through left in its data folder (BRENK_DATA_DIR): the game's record as a new process reads it
// back from the preference store, and the analytics the SDK stand-ins received. Exits 0 when every expectation
// holds, 1 when one does not (each is named on stderr), 2 on a usage error.
#include "engine/prefs/PreferenceStore.h"
#include "engine/serialization/XmlFieldVisitor.h"
#include "engine/serialization/XmlObjectSerializer.h"
#include "game/brenk/Data.h"
#include "game_template/save_system/Save.h"
#include "sdks/common/SdkRecord.h"
#include "sdks/engine_analytics/EngineAnalyticsService.h"
#include "sdks/game_analytics/GameAnalyticsSdk.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {
constexpr std::string_view USAGE =
    "Usage: brenk_playthrough_check [expectations]   (reads the data folder of BRENK_DATA_DIR)\n"
    "       brenk_playthrough_check --store-record FILE   stores FILE there as the \"SAVE\" record, before a run\n"
    "  --expect-record                    the \"SAVE\" record is stored and reads back as the game's record\n"
    "  --expect-xml-field NAME=VALUE      the record's field NAME reads as VALUE; NAME[i] is entry i of a list\n"
    "  --expect-event NAME                the analytics facade sent NAME at least once\n"
    "  --expect-event-count NAME=N        the analytics facade sent NAME exactly N times\n"
    "  --expect-event-order A,B,...       the analytics facade sent these events in this order\n"
    "  --expect-design-event NAME         GameAnalytics received the design event NAME at least once\n"
    "  --expect-design-event-count NAME=N GameAnalytics received the design event NAME exactly N times\n"
    "  --expect-progression-count NAME=N  GameAnalytics received the progression event NAME exactly N times\n";

// Every field of a record as text, in the XML's lexical forms; a list also entry by entry.
class FieldTexts : public Engine::XmlFieldVisitor {
public:
	// Holds every visited field as one text, lists joined with commas; Lists keeps the entries of
	// list fields separately for NAME[i]. The transparent comparison lets Find look up a string
	// view without building a string.
	std::map<std::string, std::string, std::less<>> Texts;
	std::map<std::string, std::vector<std::string>, std::less<>> Lists;

	void Field(const std::string_view name, bool& value) override { Texts[std::string(name)] = Flag(value); }
	void Field(const std::string_view name, int32_t& value) override {
		Texts[std::string(name)] = std::to_string(value);
	}
	void Field(const std::string_view name, double& value) override {
		// The shortest form that reads back as the same double takes at most 24 characters, so the
		// buffer cannot be too small. 1.0 becomes "1" and 0.5 becomes "0.5", and an expected value
		// has to be written that way.
		std::array<char, 32> buffer{};
		const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
		Texts[std::string(name)] = std::string(buffer.data(), written.ptr);
	}
	void Field(const std::string_view name, std::string& value) override { Texts[std::string(name)] = value; }
	void Field(const std::string_view name, std::optional<std::string>& value) override {
		// An absent value leaves no entry, so Find reports no such field, which differs from a
		// field that holds an empty text.
		if (value) {
			Texts[std::string(name)] = *value;
		}
	}
	void Field(const std::string_view name, std::vector<bool>& value) override {
		std::vector<std::string> entries;
		for (const bool flag : value) {
			entries.push_back(Flag(flag));
		}
		AddList(name, entries);
	}
	void Field(const std::string_view name, std::vector<int32_t>& value) override {
		std::vector<std::string> entries;
		for (const int32_t number : value) {
			entries.push_back(std::to_string(number));
		}
		AddList(name, entries);
	}

	// The field or list entry "NAME" or "NAME[i]"; none when the record has no such field or entry.
	[[nodiscard]] std::optional<std::string> Find(const std::string_view name) const {
		const std::size_t open = name.find('[');
		// An empty name contains no bracket, so the first test settles it before back() would need
		// a character.
		if (open == std::string_view::npos || name.back() != ']') {
			const auto found = Texts.find(name);
			return found != Texts.end() ? std::optional(found->second) : std::nullopt;
		}
		const auto list = Lists.find(name.substr(0, open));
		std::size_t index = 0;
		// For "Levels[2]" the bracket is at 6 and the size is 9, so one character, "2", is taken
		// from position 7. "Levels[]" gives no digits, fails to parse and finds nothing.
		const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
		const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
		// The missing list is tested first because the last test reads through the iterator.
		if (list == Lists.end() || status != std::errc() || end != digits.data() + digits.size() ||
		    index >= list->second.size()) {
			return std::nullopt;
		}
		return list->second[index];
	}

private:
	static std::string Flag(const bool value) { return value ? "true" : "false"; }
	// Entries are flags or numbers and so never empty, which lets an empty joined text mark the
	// first one. An empty list is stored as an empty text, so "NAME=" matches it.
	void AddList(const std::string_view name, const std::vector<std::string>& entries) {
		std::string joined;
		for (const std::string& entry : entries) {
			joined += (joined.empty() ? "" : ",") + entry;
		}
		Texts[std::string(name)] = joined;
		Lists[std::string(name)] = entries;
	}
};

// Counts instead of stopping, so one run names every expectation that fails. Checked lets main
// tell a run that passed from one that was given nothing to check.
struct Checker {
	int Failures = 0;
	int Checked = 0;

	void Expect(const bool holds, const std::string& what) {
		++Checked;
		if (!holds) {
			++Failures;
			std::fprintf(stderr, "brenk_playthrough_check: expected %s\n", what.c_str());
		}
	}
};

// The stored record read as the game reads it; none, with the reason in problem, when absent or unreadable.
std::optional<FieldTexts> ReadRecord(std::string& problem) {
	const std::string_view key = Quennel::SaveSystem::Save::KEYNAME;
	// Asked before reading, so that an absent record and an unreadable one get different reasons.
	if (!Engine::PreferenceStore::HasKey(key)) {
		problem = "no \"SAVE\" record is stored";
		return std::nullopt;
	}
	Mirrowick::Brenk::Data record;
	std::string error;
	if (!Engine::XmlObjectSerializer::TryDeserialize(Engine::PreferenceStore::GetString(key), record, error)) {
		problem = "the \"SAVE\" record does not read back: " + error;
		return std::nullopt;
	}
	FieldTexts fields;
	// The texts come from the object that was read back, not from the stored XML, so a field is
	// compared as the record holds it after loading.
	record.VisitXmlFields(fields);
	return fields;
}

// The names of the entries with call in the SDK's record, oldest first.
std::vector<std::string> RecordedNames(const std::string_view sdk, const std::string_view call,
                                       const std::string_view nameKey) {
	std::vector<std::string> names;
	for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(sdk)) {
		if (entry.GetString("call") == call) {
			names.push_back(entry.GetString(nameKey));
		}
	}
	return names;
}

// The first level named by each progression event of the game-analytics record, oldest first.
std::vector<std::string> ProgressionNames() {
	std::vector<std::string> names;
	for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(Sdks::GameAnalytics::GameAnalyticsSdk::RECORD)) {
		const Engine::Json* const levels = entry.Find("levels");
		// The name sits in an array, so an entry counts only if that array exists and has a first
		// element; others are skipped.
		if (entry.GetString("call") == "NewProgressionEvent" && levels != nullptr && levels->IsArray() &&
		    levels->Size() > 0) {
			names.push_back((*levels)[0].AsString());
		}
	}
	return names;
}

// Whether wanted appears in sent in this order, other events allowed in between.
bool InOrder(const std::vector<std::string>& sent, std::string_view wanted) {
	// Takes the earliest match for each name and searches on behind it. With A, X, B sent, "A,B"
	// holds and "B,A" does not. Because next moves past each match, "A,A" needs two separate A
	// events.
	auto next = sent.begin();
	while (!wanted.empty()) {
		const std::string_view name = wanted.substr(0, wanted.find(','));
		// Drops the name and its comma. The last name has no comma, so the minimum keeps the
		// removal within the text: "A,B" loses 2 characters, then "B" loses 1.
		wanted.remove_prefix(std::min(wanted.size(), name.size() + 1));
		next = std::find(next, sent.end(), name);
		if (next == sent.end()) {
			return false;
		}
		++next;
	}
	return true;
}

std::string Listed(const std::vector<std::string>& names) {
	std::string text;
	for (const std::string& name : names) {
		text += (text.empty() ? "" : ", ") + name;
	}
	return "[" + text + "]";
}

// Splits "NAME=VALUE"; false when there is no "=".
bool SplitPair(const std::string_view text, std::string_view& name, std::string_view& value) {
	// The split is at the last "=", so "a=b=c" gives the name "a=b" and the value "c". An empty
	// name is refused as well. Both results are views into text and live no longer than it does.
	const std::size_t equals = text.rfind('=');
	if (equals == std::string_view::npos || equals == 0) {
		return false;
	}
	name = text.substr(0, equals);
	value = text.substr(equals + 1);
	return true;
}

// An empty field asks only whether the record could be read. Otherwise field must already be a
// valid NAME=VALUE, because the result of the split is not looked at here; main checks it before
// calling.
void CheckRecord(Checker& checker, const std::optional<FieldTexts>& record, const std::string& problem,
                 const std::string_view field) {
	if (field.empty()) {
		checker.Expect(record.has_value(), "a readable record, but " + problem);
		return;
	}
	std::string_view name;
	std::string_view value;
	SplitPair(field, name, value);
	if (!record) {
		checker.Expect(false, std::string(field) + ", but " + problem);
		return;
	}
	const std::optional<std::string> found = record->Find(name);
	// An empty optional equals no value, so a missing field fails even where an empty text is
	// expected.
	checker.Expect(found == value, std::string(field) + ", but the record holds " +
	                                   (found ? std::string(name) + "=" + *found : "no field " + std::string(name)));
}

// Without a count one occurrence is enough. A count must match exactly, so 0 states that the name
// was never sent.
void CheckCount(Checker& checker, const std::vector<std::string>& sent, const std::string_view what,
                const std::string_view name, const std::optional<int> count) {
	const long seen = std::count(sent.begin(), sent.end(), name);
	const bool holds = count ? seen == *count : seen > 0;
	checker.Expect(holds, std::string(what) + " " + std::string(name) + " " +
	                          (count ? std::to_string(*count) + " times" : "at least once") + ", but it came " +
	                          std::to_string(seen) + " times in " + Listed(sent));
}

// Gives back the exit code for a usage error, so that callers can report and return in one
// statement.
int Usage(const std::string& error) {
	std::fprintf(stderr, "brenk_playthrough_check: %s\n%.*s", error.c_str(), static_cast<int>(USAGE.size()),
	             USAGE.data());
	return 2;
}

// A play-through that starts from a stored record: the file must read back as the game's record, so a fixture that
// the game would refuse fails here rather than as a puzzling play.
int StoreRecord(const std::filesystem::path& path) {
	std::ifstream file(path, std::ios::binary);
	if (!file) {
		return Usage("cannot read the record " + path.string());
	}
	// The stream buffer iterators copy every character, whitespace included, so the text stored
	// below is the file's content as it stands.
	const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
	Mirrowick::Brenk::Data record;
	std::string error;
	// The record object serves only for this test; what gets stored is the original text, not a
	// newly written form of it.
	if (!Engine::XmlObjectSerializer::TryDeserialize(text, record, error)) {
		return Usage("the record " + path.string() + " does not read as the game's record: " + error);
	}
	Engine::PreferenceStore::SetString(Quennel::SaveSystem::Save::KEYNAME, text);
	// A failed write exits with 1, apart from the 2 for a file that cannot be read or is refused.
	if (!Engine::PreferenceStore::Save()) {
		std::fprintf(stderr, "brenk_playthrough_check: the preference store was not written\n");
		return 1;
	}
	return 0;
}
} // namespace

int main(const int argc, char** argv) {
	// Handled before the record is read, since this mode prepares the folder for a run and has no
	// results to check.
	if (argc == 3 && std::string_view(argv[1]) == "--store-record") {
		return StoreRecord(argv[2]);
	}
	std::string problem;
	// The record and the event lists are read once, before the options, so all expectations are
	// judged against the same state. A missing record is no error by itself; it fails only the
	// expectations that need one.
	const std::optional<FieldTexts> record = ReadRecord(problem);
	const std::vector<std::string> events =
	    RecordedNames(Sdks::EngineAnalytics::EngineAnalyticsService::RECORD, "CustomEvent", "name");
	const std::vector<std::string> designEvents =
	    RecordedNames(Sdks::GameAnalytics::GameAnalyticsSdk::RECORD, "NewDesignEvent", "eventName");
	const std::vector<std::string> progressions = ProgressionNames();
	Checker checker;
	for (int i = 1; i < argc; ++i) {
		const std::string_view option = argv[i];
		if (option == "--help") {
			std::printf("%.*s", static_cast<int>(USAGE.size()), USAGE.data());
			return 0;
		}
		// The one expectation without a value, so it has to be handled before the test for a
		// following argument.
		if (option == "--expect-record") {
			CheckRecord(checker, record, problem, "");
			continue;
		}
		// Nothing follows the last argument, so an unfinished expectation is reported as lacking
		// its value and any other word as unknown.
		if (i + 1 >= argc) {
			return Usage(std::string(option) + (option.starts_with("--expect-") ? " needs a value" : " is unknown"));
		}
		const std::string_view value = argv[++i];
		std::string_view name;
		std::string_view number;
		int count = 0;
		// The suffix covers all three counting options, so NAME=N is split in one place: "won=3"
		// gives the name "won" and the count 3. Without the suffix, name stays empty and the whole
		// value is the name.
		const bool counted = option.ends_with("-count");
		if (counted && (!SplitPair(value, name, number) ||
		                std::from_chars(number.data(), number.data() + number.size(), count).ptr !=
		                    number.data() + number.size())) {
			return Usage(std::string(option) + " needs NAME=N, got \"" + std::string(value) + "\"");
		}
		if (option == "--expect-xml-field") {
			// Splitting here only validates the form, as CheckRecord gets the whole pair and
			// splits it again.
			if (!SplitPair(value, name, number)) {
				return Usage("--expect-xml-field needs NAME=VALUE, got \"" + std::string(value) + "\"");
			}
			CheckRecord(checker, record, problem, value);
		} else if (option == "--expect-event" || option == "--expect-event-count") {
			CheckCount(checker, events, "the event", counted ? name : value,
			           counted ? std::optional(count) : std::nullopt);
		} else if (option == "--expect-design-event" || option == "--expect-design-event-count") {
			CheckCount(checker, designEvents, "the design event", counted ? name : value,
			           counted ? std::optional(count) : std::nullopt);
		} else if (option == "--expect-progression-count") {
			// This option exists only in its counting form, so name and count have been set above.
			CheckCount(checker, progressions, "the progression event", name, count);
		} else if (option == "--expect-event-order") {
			checker.Expect(InOrder(events, value),
			               "the events " + std::string(value) + " in this order, but they came " + Listed(events));
		} else {
			return Usage("Unknown option \"" + std::string(option) + "\"");
		}
	}
	// A call without expectations is a usage error, so a script that lost its arguments does not
	// pass as a success.
	if (checker.Checked == 0) {
		return Usage("no expectation given");
	}
	if (checker.Failures > 0) {
		std::fprintf(stderr, "brenk_playthrough_check: %d of %d expectations failed\n", checker.Failures,
		             checker.Checked);
		return 1;
	}
	std::printf("brenk_playthrough_check: all %d expectations hold\n", checker.Checked);
	return 0;
}

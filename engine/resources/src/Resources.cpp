/*
 * Maps resource names to files below the assets root and reads them as text, bytes or JSON, on the
 * caller's thread or on one worker. Names are checked before they are joined to the folder, which
 * is looked up once and remembered until a test reset. Typed assets go through FindLoaded, a build
 * outside the lock, then Keep, which settles races between threads. Asynchronous reads pass
 * through the worker's queue and return through MainThread::Post, carrying the generation they
 * started under; a reset changes it, so stale results are dropped.
 */
#include "engine/resources/Resources.h"

#include "engine/core/EngineState.h"
#include "engine/core/MainThread.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace Engine {
namespace {
namespace fs = std::filesystem;

// The order is the precedence: with both Notes.txt and Notes.json present, the name "Notes" reads
// the .txt. ExtensionRank returns positions in this array.
constexpr std::array<std::string_view, 3> TEXT_EXTENSIONS{".txt", ".csv", ".json"};
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr int FOLDERS_ABOVE_EXECUTABLE = 3;

struct ResourcesState {
	// Guards AssetsRoot and Loaded. Generation is atomic instead, since the worker and the
	// completions read it without the lock.
	std::mutex Mutex;
	// Unset means not searched yet; an empty path means searched and not found, which keeps the
	// search and its warning from repeating on each load.
	std::optional<fs::path> AssetsRoot;
	// Keyed by type and name, so one JSON file read as two types gives two separate objects. The
	// shared_ptr to void still destroys each asset as its real type.
	std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>, std::less<>> Loaded;
	/// Moves on at every reset, so an asynchronous load started before one is dropped on delivery.
	std::atomic<std::uint64_t> Generation = 0;
};

ResourcesState& State() {
	static ResourcesState state;
	return state;
}

void Warn(const std::string& message) {
	Log::Write(LogType::Warning, "[Resources] " + message);
}

fs::path FindAssetsRoot() {
	const char* configured = std::getenv("BRENK_ASSETS_DIR");
	// The configured folder is taken as given, and an empty value counts as not set.
	if (configured != nullptr && *configured != '\0') {
		return fs::path(configured);
	}
	std::error_code error;
	fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
	// Level 0 is the executable's own folder, so with the constant at 3 four folders are looked
	// at, nearest first.
	for (int level = 0; !error && level <= FOLDERS_ABOVE_EXECUTABLE; ++level) {
		// A folder that is not there reports an error of its own; only the executable's path must be readable.
		std::error_code missing;
		if (fs::is_directory(folder / "assets", missing)) {
			return folder / "assets";
		}
		folder = folder.parent_path();
	}
	Warn("No assets folder found next to the executable; set BRENK_ASSETS_DIR");
	return fs::path();
}

fs::path ResourcesFolder() {
	ResourcesState& state = State();
	// Held during the search too, so threads asking at the same time share one search and its
	// result.
	const std::lock_guard lock(state.Mutex);
	if (!state.AssetsRoot) {
		state.AssetsRoot = FindAssetsRoot();
	}
	// Callers must test for the empty path before joining a name to it; the join would otherwise
	// give a path relative to the working directory.
	return state.AssetsRoot->empty() ? fs::path() : *state.AssetsRoot / "Resources";
}

// Resource names come from data as well as code, so none may reach outside the Resources folder.
bool IsSafeName(const std::string_view name) {
	if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos ||
	    (!name.empty() && name.front() == '/')) {
		return false;
	}
	// Compares whole path segments, so "a..b" passes while "Levels/.." is refused: the first slash
	// is at 6, the next segment starts at 7 and runs to the end at 9, and it equals "..". An empty
	// name passes, because folder listings use it for the whole Resources folder; loaders of
	// single files refuse it themselves.
	for (std::size_t start = 0; start <= name.size();) {
		const std::size_t end = std::min(name.find('/', start), name.size());
		if (name.substr(start, end - start) == "..") {
			return false;
		}
		start = end + 1;
	}
	return true;
}

// Only a regular file reads: a folder opens as a stream on Linux and then fails inside the read with an exception.
template <typename Bytes> std::optional<Bytes> ReadBytes(const fs::path& file) {
	std::error_code error;
	if (!fs::is_regular_file(file, error)) {
		return std::nullopt;
	}
	try {
		std::ifstream stream(file, std::ios::binary);
		if (!stream) {
			return std::nullopt;
		}
		// The extra parentheses keep this from being parsed as a function declaration. An empty
		// file gives an empty value, not none.
		Bytes bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
		if (stream.bad()) {
			return std::nullopt;
		}
		return bytes;
	} catch (const std::ios_base::failure&) {
		return std::nullopt;
	}
}

std::optional<std::string> ReadFile(const fs::path& file) {
	std::optional<std::string> read = ReadBytes<std::string>(file);
	if (!read) {
		return std::nullopt;
	}
	std::string& text = *read;
	// compare stops at the end of a shorter text, so files under three bytes need no separate
	// check.
	if (text.compare(0, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0) {
		text.erase(0, BYTE_ORDER_MARK.size());
	}
	return text;
}

// The first text file the name stands for, in extension order.
std::optional<fs::path> FindTextFile(const fs::path& folder, const std::string_view name) {
	for (const std::string_view extension : TEXT_EXTENSIONS) {
		// The extension is appended rather than replaced, so a dot in the name survives:
		// "Level1.2" looks for "Level1.2.txt".
		fs::path file = folder / (std::string(name) + std::string(extension));
		std::error_code error;
		if (fs::is_regular_file(file, error)) {
			return file;
		}
	}
	return std::nullopt;
}

// Gives 0 for .txt, 1 for .csv, 2 for .json and 3, the array's size, for everything else. The
// match is case-sensitive.
int ExtensionRank(const fs::path& file) {
	const auto found = std::find(TEXT_EXTENSIONS.begin(), TEXT_EXTENSIONS.end(), file.extension().string());
	return static_cast<int>(found - TEXT_EXTENSIONS.begin());
}

// Reading helpers that hand back their warning instead of logging it, so a worker's warning reaches the log from the
// main thread.
std::optional<std::string> ReadText(const std::string_view name, std::string& warning) {
	if (name.empty() || !IsSafeName(name)) {
		warning =
		    "Refused resource name \"" + std::string(name) + "\": it must name a file inside the Resources folder";
		return std::nullopt;
	}
	const fs::path folder = ResourcesFolder();
	const std::optional<fs::path> file = folder.empty() ? std::nullopt : FindTextFile(folder, name);
	std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
	if (!text) {
		warning = "No text resource named \"" + std::string(name) + "\"";
	}
	return text;
}

// Goes through the text lookup, so extension order applies here as well: a .txt or .csv of the
// same name is parsed before the .json is considered. A failed read keeps ReadText's warning.
std::optional<Json> ReadJson(const std::string_view name, std::string& warning) {
	const std::optional<std::string> text = ReadText(name, warning);
	if (!text) {
		return std::nullopt;
	}
	std::string error;
	std::optional<Json> json = Json::Parse(*text, &error);
	if (!json) {
		warning = "Resource \"" + std::string(name) + "\" is not valid JSON: " + error;
	}
	return json;
}

/// One worker thread for asynchronous reads, started with the first one and joined at exit.
class AsyncReader {
public:
	static AsyncReader& Get() {
		static AsyncReader reader;
		return reader;
	}
	AsyncReader(const AsyncReader&) = delete;
	AsyncReader& operator=(const AsyncReader&) = delete;
	// Reads still queued are dropped, while one already running is finished before the join
	// returns. The flag is set under the lock so the worker cannot miss it between testing its
	// condition and going to sleep.
	~AsyncReader() {
		{
			const std::lock_guard lock(m_Mutex);
			m_Stopping = true;
			m_Jobs.clear();
		}
		m_Wake.notify_all();
		m_Thread.join();
	}

	// Jobs run one at a time in the order they were pushed.
	void Push(std::function<void()> job) {
		{
			const std::lock_guard lock(m_Mutex);
			m_Jobs.push_back(std::move(job));
		}
		m_Wake.notify_all();
	}
	void WaitUntilIdle() {
		std::unique_lock lock(m_Mutex);
		// An empty queue is not enough, because a job leaves it before it runs; m_Busy covers that
		// time. Calling this from a job would wait forever.
		m_Idle.wait(lock, [this] { return m_Jobs.empty() && !m_Busy; });
	}

private:
	AsyncReader() {
		// What the worker touches must outlive it, so it is made first and destroyed after the join.
		static_cast<void>(State());
		static_cast<void>(MainThread::PendingCount());
		// Ties the generation to engine resets as well as to ResetForTests, for as long as this
		// subscription is held.
		m_ResetHook = EngineState::AddResetHook([] { ++State().Generation; });
		// Started last, since the new thread uses the other members at once.
		m_Thread = std::thread([this] { Run(); });
	}

	void Run() {
		std::unique_lock lock(m_Mutex);
		while (true) {
			m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
			if (m_Stopping) {
				return;
			}
			std::function<void()> job = std::move(m_Jobs.front());
			m_Jobs.pop_front();
			// Set before the lock is released, so a waiter never sees an empty queue and an idle
			// worker while a job is in hand. The job itself runs unlocked, so Push does not wait
			// for a file read.
			m_Busy = true;
			lock.unlock();
			job();
			lock.lock();
			m_Busy = false;
			m_Idle.notify_all();
		}
	}

	std::mutex m_Mutex;
	std::condition_variable m_Wake;
	std::condition_variable m_Idle;
	std::deque<std::function<void()>> m_Jobs;
	bool m_Busy = false;
	bool m_Stopping = false;
	Subscription m_ResetHook;
	std::thread m_Thread;
};
} // namespace

std::optional<std::string> Resources::LoadText(const std::string_view name) {
	std::string warning;
	std::optional<std::string> text = ReadText(name, warning);
	if (!warning.empty()) {
		Warn(warning);
	}
	return text;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string_view name,
                                                              const std::string_view extension) {
	// The span points at the local parameter, which lives until the call returns.
	return LoadBytes(name, std::span<const std::string_view>(&extension, 1));
}

// Tries the extensions in the order given and stops at the first file that reads; one that exists
// but cannot be read is passed over like a missing one. A refused name or extension ends the
// search at once.
std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string_view name,
                                                              const std::span<const std::string_view> extensions) {
	std::string tried;
	const fs::path folder = ResourcesFolder();
	for (const std::string_view extension : extensions) {
		// The joined name is what reaches the file system: "." with the extension "." makes "..", so both are checked.
		const std::string joined = std::string(name) + std::string(extension);
		if (name.empty() || !IsSafeName(name) || !IsSafeName(joined) || extension.find('/') != std::string_view::npos) {
			Warn("Refused resource name \"" + std::string(name) + "\" with extension \"" + std::string(extension) +
			     "\": it must name a file inside the Resources folder");
			return std::nullopt;
		}
		if (!folder.empty()) {
			if (std::optional<std::vector<std::uint8_t>> bytes =
			        ReadBytes<std::vector<std::uint8_t>>(folder / joined)) {
				return bytes;
			}
		}
		tried += (tried.empty() ? "" : ", ") + std::string(extension);
	}
	// One extension is shown as part of the file name, as in "Icon.png"; several are listed, as in
	// "Icon" (tried .png, .jpg).
	if (extensions.size() == 1) {
		Warn("No resource named \"" + std::string(name) + tried + "\"");
	} else {
		Warn("No resource named \"" + std::string(name) + "\" (tried " + tried + ")");
	}
	return std::nullopt;
}

namespace {
// The Resources folder, or nothing (with a warning when refused) when folder may not be listed below it.
fs::path ResourcesFolderFor(const std::string_view folder) {
	if (!IsSafeName(folder)) {
		Warn("Refused resource folder \"" + std::string(folder) + "\": it must be inside the Resources folder");
		return {};
	}
	return ResourcesFolder();
}
} // namespace

std::vector<TextResource> Resources::LoadAllText(const std::string_view folder) {
	const fs::path resources = ResourcesFolderFor(folder);
	if (resources.empty()) {
		return {};
	}
	// Name -> (extension rank, file): a name given by two files keeps the one LoadText would read.
	std::map<std::string, std::pair<int, fs::path>> files;
	std::error_code error;
	// A missing folder sets the error at construction, so the loop never starts and the result is
	// empty.
	for (fs::recursive_directory_iterator it(resources / folder, error), end; !error && it != end;
	     it.increment(error)) {
		const int rank = ExtensionRank(it->path());
		if (rank == static_cast<int>(TEXT_EXTENSIONS.size()) || !it->is_regular_file(error)) {
			continue;
		}
		// Turns <resources>/Levels/Level1.json into "Levels/Level1", the form LoadText accepts.
		fs::path name = it->path().lexically_relative(resources);
		name.replace_extension();
		const auto [placed, inserted] = files.try_emplace(name.generic_string(), rank, it->path());
		// The walk may meet Notes.csv before Notes.txt; rank 0 is below rank 1, so the .txt then
		// takes its place.
		if (!inserted && rank < placed->second.first) {
			placed->second = {rank, it->path()};
		}
	}
	std::vector<TextResource> texts;
	for (auto& [name, found] : files) {
		if (std::optional<std::string> text = ReadFile(found.second)) {
			texts.push_back({name, std::move(*text)});
		}
	}
	return texts;
}

// Only .json files count, so two files cannot yield the same name and no ranking is needed. Names
// keep their folders, ready to pass to Load.
std::vector<std::string> Resources::DataAssetNames(const std::string_view folder) {
	const fs::path resources = ResourcesFolderFor(folder);
	if (resources.empty()) {
		return {};
	}
	std::vector<std::string> names;
	std::error_code error;
	for (fs::recursive_directory_iterator it(resources / folder, error), end; !error && it != end;
	     it.increment(error)) {
		if (it->path().extension() == ".json" && it->is_regular_file(error)) {
			fs::path name = it->path().lexically_relative(resources);
			name.replace_extension();
			names.push_back(name.generic_string());
		}
	}
	std::sort(names.begin(), names.end());
	return names;
}

std::optional<Json> Resources::LoadJson(const std::string_view name) {
	std::string warning;
	std::optional<Json> json = ReadJson(name, warning);
	if (!warning.empty()) {
		Warn(warning);
	}
	return json;
}

// Text is not cached: each call reads the file again, and the text lives as long as a copy of its
// request does.
ResourceRequest<std::string> Resources::LoadTextAsync(const std::string_view name) {
	auto state = std::make_shared<Detail::ResourceRequestState<std::string>>();
	ReadAsync(std::string(name), AsyncRead::Text, [state](std::optional<std::string> text, std::optional<Json>) {
		if (text) {
			state->Owned = std::make_shared<const std::string>(std::move(*text));
			state->Asset = state->Owned.get();
		}
		// Set on failure too, so a finished request with a null asset means the text could not be
		// read.
		state->Done = true;
	});
	return ResourceRequest<std::string>(std::move(state));
}

void Resources::ReadAsync(std::string name, const AsyncRead read,
                          std::function<void(std::optional<std::string>, std::optional<Json>)> complete) {
	// Found here, on the caller's thread, so a missing assets root is reported there.
	static_cast<void>(ResourcesFolder());
	// Getting the reader before taking the generation makes sure the reset hook is in place for a
	// reset that follows.
	AsyncReader& reader = AsyncReader::Get();
	const std::uint64_t generation = State().Generation.load();
	auto readAndPost = [name = std::move(name), read, generation, complete = std::move(complete)]() mutable {
		// Saves the file read when a reset came while the job was queued. The same test at
		// delivery covers a reset that came after the read.
		if (State().Generation.load() != generation) {
			return;
		}
		std::string warning;
		std::optional<std::string> text;
		std::optional<Json> json;
		if (read == AsyncRead::Text) {
			text = ReadText(name, warning);
		} else if (read == AsyncRead::Json) {
			json = ReadJson(name, warning);
		}
		MainThread::Post([generation, warning = std::move(warning), text = std::move(text), json = std::move(json),
		                  complete = std::move(complete)]() mutable {
			if (State().Generation.load() != generation) {
				return;
			}
			if (!warning.empty()) {
				Warn(warning);
			}
			complete(std::move(text), std::move(json));
		});
	};
	// An asset already loaded needs no file, so it skips the worker's queue, but it is still
	// posted: the caller never sees its request complete inside the call that made it.
	if (read == AsyncRead::Nothing) {
		readAndPost();
	} else {
		reader.Push(std::move(readAndPost));
	}
}

void Resources::WaitForAsyncReadsForTests() {
	AsyncReader::Get().WaitUntilIdle();
}

void Resources::ResetForTests() {
	ResourcesState& state = State();
	// Asset destructors run under this lock when the cache is cleared, so they must not call back
	// into functions that take it.
	const std::lock_guard lock(state.Mutex);
	state.AssetsRoot.reset();
	state.Loaded.clear();
	++state.Generation;
}

// The pointer stays valid after the lock is released because the cache holds the asset until
// ResetForTests.
const void* Resources::FindLoaded(const std::type_index type, const std::string_view name) {
	ResourcesState& state = State();
	const std::lock_guard lock(state.Mutex);
	const auto found = state.Loaded.find(std::pair(type, std::string(name)));
	return found != state.Loaded.end() ? found->second.get() : nullptr;
}

const void* Resources::Keep(const std::type_index type, const std::string_view name,
                            std::shared_ptr<const void> asset) {
	ResourcesState& state = State();
	const std::lock_guard lock(state.Mutex);
	// try_emplace leaves an existing entry alone. If two threads build the same asset, the second
	// copy is discarded and both get the first one's pointer. As building happens outside the
	// lock, a FromJson may itself load other assets.
	return state.Loaded.try_emplace(std::pair(type, std::string(name)), std::move(asset)).first->second.get();
}
} // namespace Engine

/*
 * Copies a folder tree and, on request, gives the .meta files in its top folder new identifiers.
 * Copy resolves and checks both paths before anything is written; CopyFolder then does the work
 * and calls itself for subfolders. ReplaceGUIDs and NewGUID handle the identifiers as plain text.
 * Symbolic links are skipped with a warning, while other failures throw, leaving in place what was
 * copied until then.
 */
#include "foundations/engine_extensions/IOExtensions.h"

#include "foundations/core/Debug.h"

#include <array>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace Tarvo::EngineExtensions {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view GUID_PREFIX = "guid: ";

// Capitals don't count, so an identifier ends at the first upper-case letter.
bool IsLowerHexDigit(const char c) {
	return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool IsInside(const fs::path& folder, const fs::path& path) {
	// Works on the path text alone. From /a/b, the path /a/b/c gives "c" and is inside, while /a/x
	// gives "../x" and is not. An empty result means that no relative path exists, as between
	// different roots.
	const fs::path relative = path.lexically_relative(folder);
	return !relative.empty() && *relative.begin() != "..";
}

std::string ReadText(const fs::path& file) {
	// Binary mode keeps the line endings as they are, here and when writing.
	std::ifstream stream(file, std::ios::binary);
	if (!stream) {
		throw fs::filesystem_error("cannot read", file, std::make_error_code(std::errc::io_error));
	}
	return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& file, const std::string& text) {
	std::ofstream stream(file, std::ios::binary | std::ios::trunc);
	// A failed open makes this output fail too, so the check after it covers opening as well.
	stream << text;
	if (!stream) {
		throw fs::filesystem_error("cannot write", file, std::make_error_code(std::errc::io_error));
	}
}

// Writing through a link could land anywhere, so an existing link in the copy is never followed.
bool IsLink(const fs::path& path) {
	// symlink_status looks at the link itself, where status would follow it. A path that doesn't
	// exist is not a link.
	return fs::is_symlink(fs::symlink_status(path));
}

void SkipLink(const fs::path& path) {
	Debug::LogWarning("[IOExtensions] Skipped the symbolic link " + path.string());
}

void CopyFolder(const fs::path& source, const fs::path& copyTo, const bool generateNewGUIDS) {
	// An existing folder is no error, so a copy merges into it: files of the same name are
	// overwritten and others stay.
	fs::create_directories(copyTo);
	for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
		const fs::path target = copyTo / entry.path().filename();
		if (entry.is_symlink() || IsLink(target)) {
			SkipLink(entry.is_symlink() ? entry.path() : target);
		} else if (entry.is_regular_file()) {
			fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
			if (generateNewGUIDS && entry.path().extension() == ".meta") {
				// NewGUID runs once per file, so different files get different identifiers, while
				// several identifiers within one file become the same one.
				WriteText(target, IOExtensions::ReplaceGUIDs(ReadText(target), IOExtensions::NewGUID()));
			}
		}
	}
	// Subfolders after the files, as the descriptors of the top folder alone get new identifiers.
	for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
		const fs::path target = copyTo / entry.path().filename();
		// The first pass has already reported the links, so they are passed over silently here.
		if (!entry.is_symlink() && !IsLink(target) && entry.is_directory()) {
			CopyFolder(entry.path(), target, false);
		}
	}
}
} // namespace

void IOExtensions::Copy(const fs::path& source, const fs::path& copyTo, const bool generateNewGUIDS) {
	// canonical needs the source to exist and throws otherwise; weakly_canonical accepts a target
	// that is yet to be made. Resolving links in both lets the test below compare real locations.
	const fs::path from = fs::canonical(source);
	const fs::path to = fs::weakly_canonical(copyTo);
	// A copy into its own source would find itself and never end.
	if (to == from || IsInside(from, to)) {
		throw fs::filesystem_error("the copy would be inside its source", source, copyTo,
		                           std::make_error_code(std::errc::invalid_argument));
	}
	if (!fs::is_directory(from)) {
		throw fs::filesystem_error("not a folder", source, std::make_error_code(std::errc::not_a_directory));
	}
	CopyFolder(from, to, generateNewGUIDS);
}

// Copies the text while swapping the hex digits after each prefix for the identifier: "guid: 12ab,
// x" with "ff" becomes "guid: ff, x". position marks the first character not yet copied.
std::string IOExtensions::ReplaceGUIDs(const std::string_view text, const std::string_view identifier) {
	std::string replaced;
	replaced.reserve(text.size());
	std::size_t position = 0;
	for (std::size_t found = text.find(GUID_PREFIX); found != std::string_view::npos;
	     found = text.find(GUID_PREFIX, found + 1)) {
		std::size_t end = found + GUID_PREFIX.size();
		while (end < text.size() && IsLowerHexDigit(text[end])) {
			++end;
		}
		// A prefix without digits is left alone. position doesn't move, so this stretch is copied
		// along with a later append.
		if (end == found + GUID_PREFIX.size()) {
			continue;
		}
		replaced.append(text.substr(position, found - position)).append(GUID_PREFIX).append(identifier);
		position = end;
		// The loop step searches from found + 1, so this makes it go on exactly at end.
		found = end - 1;
	}
	return replaced.append(text.substr(position));
}

std::string IOExtensions::NewGUID() {
	static constexpr std::array<char, 16> DIGITS{'0', '1', '2', '3', '4', '5', '6', '7',
	                                             '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
	std::random_device device;
	std::string guid;
	guid.reserve(32);
	// Four words of 32 bits give eight digits each, 32 in total, taken from the lowest four bits
	// up. They are lower case, so ReplaceGUIDs recognises them later.
	for (int word = 0; word < 4; ++word) {
		std::uint32_t bits = device();
		for (int digit = 0; digit < 8; ++digit, bits >>= 4) {
			guid.push_back(DIGITS[bits & 0xF]);
		}
	}
	return guid;
}
} // namespace Tarvo::EngineExtensions

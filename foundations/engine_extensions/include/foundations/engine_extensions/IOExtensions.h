#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tarvo::EngineExtensions {
/// Folder copies on the file system.
class IOExtensions {
public:
	/// Copies the tree of source into copyTo (created with its parents), overwriting files of the same names. With
	/// generateNewGUIDS, each ".meta" descriptor directly in source gets, in its copy, one new identifier for all
	/// its "guid: <hex>" lines; descriptors in subfolders and the source files stay as they are. Symbolic links in
	/// either tree are skipped with a warning, so nothing is read or written outside the two folders. File system
	/// errors (missing source, access denied, copyTo inside source) throw std::filesystem::filesystem_error; what
	/// was copied before stays.
	static void Copy(const std::filesystem::path& source, const std::filesystem::path& copyTo, bool generateNewGUIDS);
	/// text with every "guid: " followed by lower-case hexadecimal digits given identifier instead of those digits.
	[[nodiscard]] static std::string ReplaceGUIDs(std::string_view text, std::string_view identifier);
	/// A new random identifier: 32 lower-case hexadecimal digits.
	[[nodiscard]] static std::string NewGUID();
};
} // namespace Tarvo::EngineExtensions

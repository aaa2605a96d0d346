#pragma once

#include <string>
#include <string_view>

namespace Tarvo::Core::Commons {
/// A path that says what it is relative to. "/" and "\" both separate components.
class TvfPath {
public:
	virtual ~TvfPath() = default;

	/// The application's data folder D that short and full paths are relative to. Until set it is the folder named by
	/// BRENK_ASSETS_DIR, else "assets".
	[[nodiscard]] static const std::string& DataFolder();
	static void SetDataFolder(std::string folder);

	[[nodiscard]] const std::string& ToString() const { return m_Path; }
	operator const std::string&() const { return m_Path; }

	/// The last component.
	[[nodiscard]] std::string FileName() const;
	/// The last component without its extension.
	[[nodiscard]] std::string FileNameWithoutExtensions() const;
	/// Everything before the last component.
	[[nodiscard]] std::string DirectoryName() const;
	/// The file name without extension after the last "Resources/" (case-sensitive), folders in between dropped.
	/// Raises std::invalid_argument when there is none.
	[[nodiscard]] std::string ResourcePath() const;

	/// The standard join: one "/" between the parts, or the second alone when it is absolute.
	[[nodiscard]] static std::string Join(std::string_view first, std::string_view second);

protected:
	explicit TvfPath(std::string path) : m_Path(std::move(path)) {}

	std::string m_Path;
};
} // namespace Tarvo::Core::Commons

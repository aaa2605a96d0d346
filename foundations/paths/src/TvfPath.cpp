/*
 * Does the text work behind the path forms: splitting at the last separator or dot, and joining
 * two parts. It works on strings alone and does not ask the file system whether a path exists. The
 * data folder is one setting for the whole process, shared by the conversions that add or strip
 * it.
 */
#include "foundations/paths/TvfPath.h"

#include <cstdlib>
#include <stdexcept>

namespace Tarvo::Core::Commons {
namespace {
constexpr std::string_view SEPARATORS = "/\\";
constexpr std::string_view RESOURCES = "Resources/";

std::string& DataFolderSetting() {
	// The environment is read once, at the first call; changing the variable later has no effect.
	static std::string folder = [] {
		const char* assets = std::getenv("BRENK_ASSETS_DIR");
		return std::string(assets != nullptr ? assets : "assets");
	}();
	return folder;
}

std::string_view LastComponent(const std::string_view path) {
	const size_t separator = path.find_last_of(SEPARATORS);
	return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string WithoutExtension(const std::string_view fileName) {
	// The last dot decides: file.name.json gives file.name, and .json alone gives an empty string.
	const size_t dot = fileName.rfind('.');
	return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}
} // namespace

// The reference is to the live setting, so a later SetDataFolder changes what it reads.
const std::string& TvfPath::DataFolder() {
	return DataFolderSetting();
}

void TvfPath::SetDataFolder(std::string folder) {
	DataFolderSetting() = std::move(folder);
}

std::string TvfPath::FileName() const {
	return std::string(LastComponent(m_Path));
}

std::string TvfPath::FileNameWithoutExtensions() const {
	return WithoutExtension(LastComponent(m_Path));
}

std::string TvfPath::DirectoryName() const {
	const size_t separator = m_Path.find_last_of(SEPARATORS);
	if (separator == std::string::npos) {
		return {};
	}
	// A file right under the root keeps the root.
	return m_Path.substr(0, separator == 0 ? 1 : separator);
}

std::string TvfPath::ResourcePath() const {
	const size_t found = m_Path.rfind(RESOURCES);
	if (found == std::string::npos) {
		throw std::invalid_argument("Cannot cast to ResourcePath, there's no occurence of Resources in the path");
	}
	return WithoutExtension(LastComponent(std::string_view(m_Path).substr(found + RESOURCES.size())));
}

std::string TvfPath::Join(const std::string_view first, const std::string_view second) {
	// An empty first part leaves here too, which keeps first.back() valid below.
	if (first.empty() || (!second.empty() && SEPARATORS.find(second.front()) != std::string_view::npos)) {
		return std::string(second);
	}
	if (second.empty()) {
		return std::string(first);
	}
	const bool endsWithSeparator = SEPARATORS.find(first.back()) != std::string_view::npos;
	return std::string(first) + (endsWithSeparator ? "" : "/") + std::string(second);
}
} // namespace Tarvo::Core::Commons

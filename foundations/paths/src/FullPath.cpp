/*
 * Turns absolute paths into the two relative forms by text replacement, leaving the target's
 * constructor to refuse a result of the wrong form.
 */
#include "foundations/paths/FullPath.h"

#include "foundations/paths/AssetPath.h"
#include "foundations/paths/ShortPath.h"

namespace Tarvo::Core::Commons {
namespace {
std::string ReplacedDataFolder(std::string path, const std::string_view replacement) {
	const std::string& folder = TvfPath::DataFolder();
	if (!folder.empty()) {
		// The search resumes after the inserted text, so it ends even when the replacement
		// contains the folder, as with a folder named "Assets".
		for (size_t at = path.find(folder); at != std::string::npos; at = path.find(folder, at + replacement.size())) {
			path.replace(at, folder.size(), replacement);
		}
	}
	if (!path.empty() && (path.front() == '/' || path.front() == '\\')) {
		path.erase(0, 1);
	}
	return path;
}
} // namespace

ShortPath FullPath::ToShortPath() const {
	return ShortPath(ReplacedDataFolder(m_Path, ""));
}

AssetPath FullPath::ToAssetPath() const {
	return AssetPath(ReplacedDataFolder(m_Path, "Assets"));
}
} // namespace Tarvo::Core::Commons

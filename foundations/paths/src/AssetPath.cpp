/*
 * Checks the prefix once, on construction, so both conversions can cut it off by length and pass
 * the rest to the target form.
 */
#include "foundations/paths/AssetPath.h"

#include "foundations/paths/FullPath.h"
#include "foundations/paths/ShortPath.h"

#include <stdexcept>

namespace Tarvo::Core::Commons {
namespace {
constexpr size_t ASSETS_PREFIX_LENGTH = 7; // "Assets/"

std::string WithoutAssetsPrefix(const std::string& path) {
	if (path.size() < ASSETS_PREFIX_LENGTH) {
		throw std::out_of_range("startIndex cannot be larger than length of string.");
	}
	return path.substr(ASSETS_PREFIX_LENGTH);
}
} // namespace

AssetPath::AssetPath(std::string path) : TvfPath(std::move(path)) {
	if (!m_Path.starts_with("Assets")) {
		throw std::invalid_argument("Invalid AssetPath exception: doesn't start with Assets");
	}
}

ShortPath AssetPath::ToShortPath() const {
	return ShortPath(WithoutAssetsPrefix(m_Path));
}

// The data folder is read at the call: with /game/data, Assets/Tarvo/x.json loses seven characters
// and becomes /game/data/Tarvo/x.json.
FullPath AssetPath::ToFullPath() const {
	return FullPath(Join(DataFolder(), WithoutAssetsPrefix(m_Path)));
}
} // namespace Tarvo::Core::Commons

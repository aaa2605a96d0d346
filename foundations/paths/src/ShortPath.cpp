/*
 * Guards the short form on construction and converts by joining a prefix in front.
 */
#include "foundations/paths/ShortPath.h"

#include "foundations/paths/AssetPath.h"
#include "foundations/paths/FullPath.h"

#include <stdexcept>

namespace Tarvo::Core::Commons {
ShortPath::ShortPath(std::string path) : TvfPath(std::move(path)) {
	if (m_Path.starts_with("Assets")) {
		throw std::invalid_argument("Invalid ShortPath exception: should not start with Assets");
	}
}

FullPath ShortPath::ToFullPath() const {
	return FullPath(Join(DataFolder(), m_Path));
}

// A path with a leading separator comes out of the join alone, so the AssetPath check throws.
AssetPath ShortPath::ToAssetPath() const {
	return AssetPath(Join("Assets", m_Path));
}
} // namespace Tarvo::Core::Commons

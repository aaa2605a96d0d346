#pragma once

#include "foundations/paths/TvfPath.h"

namespace Tarvo::Core::Commons {
class AssetPath;
class ShortPath;

/// An absolute path; taken as given, without a check.
class FullPath : public TvfPath {
public:
	FullPath(std::string path) : TvfPath(std::move(path)) {}
	FullPath(const char* path) : FullPath(std::string(path)) {}

	/// Every occurrence of the data folder removed, then one leading separator.
	[[nodiscard]] ShortPath ToShortPath() const;
	/// Every occurrence of the data folder replaced by "Assets", then one leading separator removed; a path outside
	/// the data folder fails the AssetPath check.
	[[nodiscard]] AssetPath ToAssetPath() const;
};
} // namespace Tarvo::Core::Commons

#pragma once

#include "foundations/paths/TvfPath.h"

namespace Tarvo::Core::Commons {
class AssetPath;
class FullPath;

/// Relative to the data folder, never beginning with "Assets" (Tarvo/Modules/x.json).
class ShortPath : public TvfPath {
public:
	/// Raises std::invalid_argument "Invalid ShortPath exception: should not start with Assets" for a path beginning
	/// with "Assets" (AssetsBackup/x included).
	ShortPath(std::string path);
	ShortPath(const char* path) : ShortPath(std::string(path)) {}

	[[nodiscard]] FullPath ToFullPath() const;
	[[nodiscard]] AssetPath ToAssetPath() const;
};
} // namespace Tarvo::Core::Commons

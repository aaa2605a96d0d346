#pragma once

#include "foundations/paths/TvfPath.h"

namespace Tarvo::Core::Commons {
class ShortPath;
class FullPath;

/// Relative to the project, beginning with "Assets" (Assets/Tarvo/Modules/x.json).
class AssetPath : public TvfPath {
public:
	/// Implicit from text, like the other path forms; raises std::invalid_argument "Invalid AssetPath exception:
	/// doesn't start with Assets" otherwise.
	AssetPath(std::string path);
	AssetPath(const char* path) : AssetPath(std::string(path)) {}

	/// Without "Assets/"; a path shorter than that raises std::out_of_range.
	[[nodiscard]] ShortPath ToShortPath() const;
	[[nodiscard]] FullPath ToFullPath() const;
};
} // namespace Tarvo::Core::Commons

/*
 * Builds module and platform folders by joining a name onto a fixed short path, with the ShortPath
 * check applied to the result.
 */
#include "foundations/paths/TvfPaths.h"

namespace Tarvo::Core::Commons {
namespace {
std::string_view PlatformName(const TvfBuildPlatform platform) {
	switch (platform) {
	case TvfBuildPlatform::Editor: return "Editor";
	case TvfBuildPlatform::iOS: return "iOS";
	case TvfBuildPlatform::Android: return "Android";
	}
	// Reached only by a value cast from outside the enum.
	return "Editor";
}
} // namespace

ShortPath TvfPaths::GetModuleDirectory(const std::string_view module) {
	return ShortPath(TvfPath::Join(MODULES.ToString(), module));
}

ShortPath TvfPaths::GetPluginsPlatformDirectory(const TvfBuildPlatform platform) {
	return ShortPath(TvfPath::Join(PLUGINS.ToString(), PlatformName(platform)));
}
} // namespace Tarvo::Core::Commons

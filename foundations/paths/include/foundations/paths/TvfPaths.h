#pragma once

#include "foundations/paths/ShortPath.h"

#include <string_view>

namespace Tarvo::Core::Commons {
enum class TvfBuildPlatform { Editor = 0, iOS = 1, Android = 2 };
enum class TvfBuildConfig { Release = 0, Debug = 1 };
/// The update moment chosen by the toolkit's follow widgets.
enum class UpdateType { Normal = 0, Late = 1, Fixed = 2, Manual = 3 };

/// The framework's standard folders.
class TvfPaths {
public:
	static inline const ShortPath BASE{"Tarvo/"};
	static inline const ShortPath MODULES{"Tarvo/Modules"};
	static inline const ShortPath TEMPLATES{"Tarvo/Templates"};
	static inline const ShortPath WIDGETS{"Tarvo/Widgets"};
	static inline const ShortPath THIRD_PARTY{"Tarvo/ThirdPartyAssets"};
	static inline const ShortPath PLUGINS{"Tarvo/Plugins"};
	static inline const ShortPath ACTIVE_PLUGINS{"Tarvo/Plugins/Active"};
	static inline const ShortPath DEPRECATED{"TarvoDeprecated/"};
	static inline const ShortPath SCRIPTS{"Scripts/"};

	[[nodiscard]] static ShortPath GetModuleDirectory(std::string_view module);
	/// PLUGINS joined with the platform's name: Tarvo/Plugins/Android.
	[[nodiscard]] static ShortPath GetPluginsPlatformDirectory(TvfBuildPlatform platform);
};
} // namespace Tarvo::Core::Commons

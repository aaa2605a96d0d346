#pragma once

#include "engine/resources/Resources.h"

#include <string_view>

namespace Tarvo::MobileToolkit {
/// Base of the toolkit's settings assets: data assets read by resource name, read-only while the game runs.
class MTSettingsFile {
public:
	/// The asset under resourcePath (the loader gives the same object on every call). A missing asset logs one
	/// error naming it and then gives a fresh asset's defaults, so callers always get usable settings. assetPath is
	/// where the editor keeps the asset; the running game does not use it.
	template <typename T>
	[[nodiscard]] static const T& GetSettings(std::string_view resourcePath, std::string_view assetPath);

protected:
	MTSettingsFile() = default;

private:
	/// Whether resourcePath was already found missing in this run; records it when missing is set.
	[[nodiscard]] static bool KnownMissing(std::string_view resourcePath);
	static void ReportMissing(std::string_view resourcePath);
};

template <typename T> const T& MTSettingsFile::GetSettings(const std::string_view resourcePath, std::string_view) {
	static const T defaults{};
	// A missing asset is asked for again on every call: after the first miss the loader is spared the same warning.
	if (KnownMissing(resourcePath)) {
		return defaults;
	}
	if (const T* loaded = Engine::Resources::Load<T>(resourcePath)) {
		return *loaded;
	}
	ReportMissing(resourcePath);
	return defaults;
}
} // namespace Tarvo::MobileToolkit

#pragma once

#include "mobile_services/toolkit_manager/AdsFeatureGroup.h"
#include "mobile_services/toolkit_manager/FeatureGroup.h"

#include "foundations/paths/ShortPath.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::MobileToolkit {
/// The JSON manifest of the toolkit features enabled in the project, for the editor tooling; the running game never
/// reads it.
class ToolkitConfig {
public:
	/// The root of the manifest file; a new one holds one empty group of each kind.
	class Manifest {
	public:
		/// The union of every group's list (ads, special ads, analytics, attribution, platform features), each
		/// refreshed first, without repeats, in that order; kept in the manifest.
		const std::vector<std::string>& GetEnabledFeatures();
		[[nodiscard]] bool IsFeatureEnabled(std::string_view featureID);

		/// Members of the file; missing ones stay empty.
		void FromJson(const Engine::Json& json);
		[[nodiscard]] Engine::Json ToJson() const;

		AdsFeatureGroup Ads;
		FeatureGroup SpecialAds;
		FeatureGroup Analytics;
		FeatureGroup Attribution;
		FeatureGroup PlatformFeatures;

	private:
		std::vector<std::string> m_EnabledFeatures;
	};

	/// Relative to the project's data root.
	[[nodiscard]] static const Core::Commons::ShortPath& CONFIG_PATH();

	/// Loads the text resource "Tarvo_LocalConfig" when nothing is loaded yet or when asked; nullptr when it is
	/// missing or does not parse (logged).
	static Manifest* Get(bool forceReload = false);
	/// Reads the file at the full path of CONFIG_PATH; nullptr (logged) when it is missing or does not parse.
	static Manifest* Reload();
	/// Writes the loaded manifest as indented JSON to the full path, creating the folder; nothing when none is loaded.
	static void Save();

private:
	static Manifest* Keep(std::optional<Manifest> manifest);
	static inline std::optional<Manifest> m_LoadedManifest;
};
} // namespace Tarvo::MobileToolkit

/*
 * Loads, keeps and saves the feature manifest. Get reads it as a text resource and Reload from the
 * file on disk; both pass the text through ParseManifest and hand the result to Keep, which owns
 * the single loaded copy. Save writes that copy back. The list of enabled features is not part of
 * the JSON but is joined from the groups on request.
 */
#include "mobile_services/toolkit_manager/ToolkitConfig.h"

#include "foundations/core/Debug.h"
#include "foundations/json_assets/JSONUtils.h"
#include "foundations/paths/FullPath.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Tarvo::MobileToolkit {
namespace {
// Keeps the first occurrence and its position: adding ga to a list of max, ga leaves it unchanged.
// Repeats within the added list are dropped too.
void AppendNew(std::vector<std::string>& into, const std::vector<std::string>& from) {
	for (const std::string& feature : from) {
		if (std::find(into.begin(), into.end(), feature) == into.end()) {
			into.push_back(feature);
		}
	}
}

// The manifest is written by hand as often as by the tooling: a file that does not parse is reported, not fatal.
std::optional<ToolkitConfig::Manifest> ParseManifest(const std::string_view text, const std::string_view origin) {
	// An invalid_argument becomes an empty result; other exceptions pass on to the caller.
	try {
		return JSONAssets::JSONUtils::ParseText<ToolkitConfig::Manifest>(text);
	} catch (const std::invalid_argument& error) {
		Debug::LogErrorCat("[ToolkitConfig] Cannot read the manifest ", origin, ": ", error.what());
		return std::nullopt;
	}
}
} // namespace

const std::vector<std::string>& ToolkitConfig::Manifest::GetEnabledFeatures() {
	// Rebuilt on each call, because the groups are public and can change without the manifest
	// knowing. The returned reference shows the new content after the next call.
	m_EnabledFeatures.clear();
	AppendNew(m_EnabledFeatures, Ads.GetEnabledFeatures());
	for (FeatureGroup* group : {&SpecialAds, &Analytics, &Attribution, &PlatformFeatures}) {
		AppendNew(m_EnabledFeatures, group->GetEnabledFeatures());
	}
	return m_EnabledFeatures;
}

bool ToolkitConfig::Manifest::IsFeatureEnabled(const std::string_view featureID) {
	const std::vector<std::string>& features = GetEnabledFeatures();
	return std::find(features.begin(), features.end(), featureID) != features.end();
}

void ToolkitConfig::Manifest::FromJson(const Engine::Json& json) {
	// Stands in for an absent group, so reading it empties that group instead of leaving old
	// entries. It must outlive the references the lambda returns.
	const Engine::Json none = Engine::Json::MakeObject();
	const auto member = [&json, &none](const std::string_view name) -> const Engine::Json& {
		const Engine::Json* found = json.Find(name);
		return found != nullptr ? *found : none;
	};
	Ads.FromJson(member("Ads"));
	SpecialAds.FromJson(member("SpecialAds"));
	Analytics.FromJson(member("Analytics"));
	Attribution.FromJson(member("Attribution"));
	PlatformFeatures.FromJson(member("PlatformFeatures"));
}

Engine::Json ToolkitConfig::Manifest::ToJson() const {
	Engine::Json json = Engine::Json::MakeObject();
	json.Set("Ads", Ads.ToJson());
	json.Set("SpecialAds", SpecialAds.ToJson());
	json.Set("Analytics", Analytics.ToJson());
	json.Set("Attribution", Attribution.ToJson());
	json.Set("PlatformFeatures", PlatformFeatures.ToJson());
	return json;
}

const Core::Commons::ShortPath& ToolkitConfig::CONFIG_PATH() {
	static const Core::Commons::ShortPath path("TarvoConfig/Resources/Tarvo_LocalConfig.json");
	return path;
}

ToolkitConfig::Manifest* ToolkitConfig::Get(const bool forceReload) {
	// A failed load is not remembered: while nothing is loaded, each call tries the resource
	// again.
	if (m_LoadedManifest && !forceReload) {
		return &*m_LoadedManifest;
	}
	const std::string resource = CONFIG_PATH().ResourcePath();
	const std::optional<std::string> text = Engine::Resources::LoadText(resource);
	return Keep(text ? ParseManifest(*text, resource) : std::nullopt);
}

ToolkitConfig::Manifest* ToolkitConfig::Reload() {
	const std::string path = CONFIG_PATH().ToFullPath().ToString();
	// Binary mode hands the bytes to the parser without line-end translation.
	std::ifstream file(path, std::ios::binary);
	if (!file) {
		Debug::LogErrorCat("[ToolkitConfig] No manifest at ", path);
		return Keep(std::nullopt);
	}
	std::ostringstream text;
	text << file.rdbuf();
	return Keep(ParseManifest(text.str(), path));
}

void ToolkitConfig::Save() {
	if (m_LoadedManifest) {
		JSONAssets::JSONUtils::Serialize(*m_LoadedManifest, CONFIG_PATH().ToFullPath().ToString(), true);
	}
}

ToolkitConfig::Manifest* ToolkitConfig::Keep(std::optional<Manifest> manifest) {
	// The old manifest is replaced even by a failed load, so unsaved edits are lost, pointers from
	// earlier calls must not be used after a failure, and Save then writes nothing.
	m_LoadedManifest = std::move(manifest);
	return m_LoadedManifest ? &*m_LoadedManifest : nullptr;
}
} // namespace Tarvo::MobileToolkit

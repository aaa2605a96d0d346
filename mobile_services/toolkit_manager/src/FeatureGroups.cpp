/*
 * Keeps the feature lists of the toolkit groups and moves them to and from JSON. A plain group
 * stores its list directly, while the ads group derives its list from a main platform and the
 * mediation platforms. Edits to the ads group raise a dirty mark, and the next request builds the
 * list from those two sources.
 */
#include "mobile_services/toolkit_manager/AdsFeatureGroup.h"
#include "mobile_services/toolkit_manager/FeatureGroup.h"

#include <algorithm>

namespace Tarvo::MobileToolkit {
namespace {
// Erases a single match, so a name added twice stays in the list once; an absent name changes
// nothing.
void RemoveFirst(std::vector<std::string>& list, const std::string_view entry) {
	if (const auto found = std::find(list.begin(), list.end(), entry); found != list.end()) {
		list.erase(found);
	}
}
} // namespace

std::vector<std::string> BaseFeatureGroup::ReadTexts(const Engine::Json* array) {
	std::vector<std::string> texts;
	// A null array, as from a member that was not found, gives an empty list, and elements that
	// are not strings are skipped.
	if (array != nullptr) {
		for (const Engine::Json& element : array->Elements()) {
			if (element.IsString()) {
				texts.push_back(element.AsString());
			}
		}
	}
	return texts;
}

Engine::Json BaseFeatureGroup::WriteTexts(const std::vector<std::string>& texts) {
	Engine::Json array = Engine::Json::MakeArray();
	for (const std::string& text : texts) {
		array.PushBack(text);
	}
	return array;
}

const std::vector<std::string>& FeatureGroup::GetEnabledFeatures() {
	return m_IsDirty ? UpdateEnabledFeatures() : EnabledFeatures;
}

const std::vector<std::string>& FeatureGroup::UpdateEnabledFeatures() {
	// There is nothing to rebuild here, because the stored list is itself the result.
	m_IsDirty = false;
	return EnabledFeatures;
}

void FeatureGroup::AddFeature(const std::string_view feature) {
	// Repeats are kept here; the manifest drops them when it joins the groups.
	EnabledFeatures.emplace_back(feature);
}

void FeatureGroup::RemoveFeature(const std::string_view feature) {
	RemoveFirst(EnabledFeatures, feature);
}

void FeatureGroup::FromJson(const Engine::Json& json) {
	EnabledFeatures = ReadTexts(json.Find("EnabledFeatures"));
}

Engine::Json FeatureGroup::ToJson() const {
	Engine::Json json = Engine::Json::MakeObject();
	json.Set("EnabledFeatures", WriteTexts(EnabledFeatures));
	return json;
}

const std::vector<std::string>& AdsFeatureGroup::GetEnabledFeatures() {
	return m_IsDirty ? UpdateEnabledFeatures() : m_EnabledFeatures;
}

// The dirty mark is never cleared here, so the list is rebuilt on every request.
const std::vector<std::string>& AdsFeatureGroup::UpdateEnabledFeatures() {
	if (m_IsDirty) {
		m_EnabledFeatures.clear();
		// An empty main platform is left out, so with mediation A and B the list is A, B; with
		// main M it is M, A, B.
		if (!MainPlatform.empty()) {
			m_EnabledFeatures.push_back(MainPlatform);
		}
		m_EnabledFeatures.insert(m_EnabledFeatures.end(), MediationPlatforms.begin(), MediationPlatforms.end());
	}
	return m_EnabledFeatures;
}

void AdsFeatureGroup::SetMainPlatform(const std::string_view platform) {
	MainPlatform = platform;
	m_IsDirty = true;
	UpdateEnabledFeatures();
}

void AdsFeatureGroup::AddMediationPlatform(const std::string_view platform) {
	MediationPlatforms.emplace_back(platform);
	m_IsDirty = true;
	UpdateEnabledFeatures();
}

void AdsFeatureGroup::RemoveMediationPlatform(const std::string_view platform) {
	RemoveFirst(MediationPlatforms, platform);
	m_IsDirty = true;
	UpdateEnabledFeatures();
}

void AdsFeatureGroup::ClearAllMediation() {
	MediationPlatforms.clear();
	// Only the mark is set; the derived list keeps its old entries until the next request.
	m_IsDirty = true;
}

void AdsFeatureGroup::FromJson(const Engine::Json& json) {
	MainPlatform = json.GetString("MainPlatform");
	MediationPlatforms = ReadTexts(json.Find("MediationPlatforms"));
	// The derived list still holds the entries from before the load, so it has to be marked for a
	// rebuild.
	m_IsDirty = true;
}

Engine::Json AdsFeatureGroup::ToJson() const {
	Engine::Json json = Engine::Json::MakeObject();
	json.Set("MainPlatform", MainPlatform);
	json.Set("MediationPlatforms", WriteTexts(MediationPlatforms));
	return json;
}
} // namespace Tarvo::MobileToolkit

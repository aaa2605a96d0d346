/*
 * Maps field names onto registered on-demand fields, so heavy resources are loaded or dropped when
 * asked for, not when the asset is parsed. A subclass registers each field with the addresses of
 * its optional info and its target; parsing fills the infos, and Load then hands each authored
 * path to the matching target. Load and Unload share one selection step, which treats an empty
 * name as every registered field.
 */
#include "foundations/data_asset_suite/DataAssetExtended.h"

#include "foundations/core/Debug.h"

#include "engine/core/MainThread.h"

#include <stdexcept>

namespace Tarvo::DataAssetSuite {
namespace {
constexpr std::string_view RESOURCES_FOLDER = "Resources/";
}

void Detail::PostToNextFrame(std::function<void()> work) {
	Engine::MainThread::Post(std::move(work));
}

void LoadOnDemandInfo::FromJson(const Engine::Json& json, LoadOnDemandInfo& info) {
	info.EditorGUID = json.GetString("EditorGUID");
	info.ResourcePath = json.GetString("ResourcePath");
}

void DataAssetExtended::Load(const std::string_view fieldName, const bool async) const {
	for (const OnDemandField* field : Select(fieldName)) {
		// A field without info is skipped and its target keeps what it already holds.
		if (field->Info->has_value()) {
			field->Target->Load((*field->Info)->ResourcePath, async);
		}
	}
}

void DataAssetExtended::Unload(const std::string_view fieldName) const {
	for (const OnDemandField* field : Select(fieldName)) {
		field->Target->Unload();
	}
}

std::vector<const DataAssetExtended::OnDemandField*> DataAssetExtended::Select(const std::string_view fieldName) const {
	std::vector<const OnDemandField*> selected;
	for (const OnDemandField& field : m_OnDemandFields) {
		if (fieldName.empty() || field.Attribute.FieldName == fieldName) {
			selected.push_back(&field);
		}
	}
	if (selected.empty() && !fieldName.empty()) {
		Debug::LogWarning("[DataAssetExtended] " + FileName + " has no on-demand field named " +
		                  std::string(fieldName));
	}
	return selected;
}

std::string DataAssetExtended::AssetToResourcePath(const std::string_view path) {
	const std::size_t folder = path.find(RESOURCES_FOLDER);
	if (folder == std::string_view::npos) {
		return std::string(path);
	}
	const std::size_t start = folder + RESOURCES_FOLDER.size();
	const std::size_t extension = path.rfind('.');
	// The last dot must lie after the folder: in "Assets/my.data/Resources/red" it is at 9 while
	// start is 25. Without this check the unsigned subtraction below would wrap and the whole tail
	// would be returned.
	if (extension == std::string_view::npos || extension < start) {
		throw std::out_of_range("AssetToResourcePath: no extension after \"Resources/\" in the path");
	}
	return std::string(path.substr(start, extension - start));
}

void DataAssetExtended::FromJson(const Engine::Json& json, DataAssetExtended& asset) {
	asset.FileName = json.GetString("FileName");
}

std::optional<LoadOnDemandInfo> DataAssetExtended::ReadInfo(const Engine::Json& json, const std::string_view key) {
	const Engine::Json* member = json.Find(key);
	// Anything but an object counts as not authored; an empty object still yields an info, with an
	// empty path.
	if (member == nullptr || !member->IsObject()) {
		return std::nullopt;
	}
	LoadOnDemandInfo info;
	LoadOnDemandInfo::FromJson(*member, info);
	return info;
}

void DataAssetExtended::RegisterLoadOnDemand(LoadOnDemand attribute, const std::optional<LoadOnDemandInfo>& info,
                                             const IOnDemandTarget& target) {
	// Addresses are stored, not values, so infos parsed after registration are seen; both objects
	// must stay in place while the asset is used.
	m_OnDemandFields.push_back({std::move(attribute), &info, &target});
}
} // namespace Tarvo::DataAssetSuite

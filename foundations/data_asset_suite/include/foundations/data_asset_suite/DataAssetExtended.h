#pragma once

#include "foundations/data_asset_suite/LoadOnDemand.h"

#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::DataAssetSuite {
/// Base of data assets whose heavy fields load from the resources only when asked. A subclass declares each such
/// field in its constructor with RegisterLoadOnDemand; assets are neither copied nor moved, since the registrations
/// point into the asset.
class DataAssetExtended {
public:
	virtual ~DataAssetExtended() = default;
	DataAssetExtended(const DataAssetExtended&) = delete;
	DataAssetExtended& operator=(const DataAssetExtended&) = delete;

	/// Authored name the lists look assets up by.
	std::string FileName;

	/// Loads the on-demand field named fieldName, or every one for an empty name, from its info's resource path;
	/// a field without info is skipped and a missing resource loads as null. Asynchronous loads finish at the start
	/// of the next frame.
	void Load(std::string_view fieldName, bool async) const;
	/// Clears the on-demand field named fieldName, or every one for an empty name.
	void Unload(std::string_view fieldName) const;
	/// The resource name of an asset path: the text after the first "Resources/" up to the last "."; a path without
	/// "Resources/" comes back unchanged. Throws std::out_of_range when no "." follows "Resources/".
	[[nodiscard]] static std::string AssetToResourcePath(std::string_view path);

	/// Reads "FileName".
	static void FromJson(const Engine::Json& json, DataAssetExtended& asset);
	/// An authored info member of json; none when it is missing or not an object.
	[[nodiscard]] static std::optional<LoadOnDemandInfo> ReadInfo(const Engine::Json& json, std::string_view key);

protected:
	DataAssetExtended() = default;
	/// Declares that info, once authored, says where target loads from.
	void RegisterLoadOnDemand(LoadOnDemand attribute, const std::optional<LoadOnDemandInfo>& info,
	                          const IOnDemandTarget& target);

private:
	struct OnDemandField {
		LoadOnDemand Attribute;
		const std::optional<LoadOnDemandInfo>* Info;
		const IOnDemandTarget* Target;
	};
	/// The fields named fieldName (all for an empty name); warns when a name matches none.
	[[nodiscard]] std::vector<const OnDemandField*> Select(std::string_view fieldName) const;

	std::vector<OnDemandField> m_OnDemandFields;
};
} // namespace Tarvo::DataAssetSuite

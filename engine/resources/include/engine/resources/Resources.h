#pragma once

#include "engine/json/Json.h"
#include "engine/serialization/IStoreHooks.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {
/// A text resource found by Resources::LoadAllText.
struct TextResource {
	/// Resource name: the path below Resources/ with '/' between folders and no extension.
	std::string Name;
	std::string Text;
};

/// Loads authored content by resource name from <assets root>/Resources/. The assets root is $BRENK_ASSETS_DIR, else
/// the first `assets` folder found next to the executable or up to three folders above it. A resource name may
/// contain folders ("Levels/Level1") but may not leave the Resources folder ("..", absolute paths and backslashes
/// are refused). A missing, refused or malformed resource reads as none and logs a warning. Safe from any thread.
class Resources {
public:
	/// The text of <name>.txt, <name>.csv or <name>.json (first found, in that order), without a UTF-8 byte-order mark.
	[[nodiscard]] static std::optional<std::string> LoadText(std::string_view name);
	/// Every text resource in the folder and its subfolders, sorted by name; empty for a missing folder.
	/// An empty folder name means the whole Resources folder.
	[[nodiscard]] static std::vector<TextResource> LoadAllText(std::string_view folder);
	/// The bytes of <name><extension> (extension with its dot, ".png"), as stored.
	[[nodiscard]] static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view name,
	                                                                        std::string_view extension);
	/// The bytes of <name><extension> for the first extension whose file exists; one warning when none does.
	[[nodiscard]] static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view name,
	                                                                        std::span<const std::string_view> extensions);
	/// The JSON of <name>.json (or the other text extensions), parsed.
	[[nodiscard]] static std::optional<Json> LoadJson(std::string_view name);

	/// The data asset read once from the resource's JSON into a T and kept: every later load of the same name and
	/// type gives the same object, until ResetForTests. T provides `static void FromJson(const Engine::Json&, T&)`
	/// and, when its stored form differs from its live form, implements IStoreHooks: OnAfterLoad runs once after
	/// FromJson.
	template <typename T> [[nodiscard]] static const T* Load(std::string_view name);

	/// Forgets the loaded assets (pointers handed out before dangle) and looks for the assets root again.
	static void ResetForTests();

private:
	[[nodiscard]] static const void* FindLoaded(std::type_index type, std::string_view name);
	/// Keeps the asset unless another thread kept one first; returns the one kept.
	static const void* Keep(std::type_index type, std::string_view name, std::shared_ptr<const void> asset);
};

template <typename T> const T* Resources::Load(const std::string_view name) {
	static_assert(
	    requires(const Json& json, T& asset) { T::FromJson(json, asset); },
	    "a data asset needs static void FromJson(const Engine::Json&, T&)");
	if (const void* loaded = FindLoaded(typeid(T), name)) {
		return static_cast<const T*>(loaded);
	}
	const std::optional<Json> json = LoadJson(name);
	if (!json) {
		return nullptr;
	}
	// Shared only to erase the type: the cache is the one owner.
	std::shared_ptr<T> asset = std::make_shared<T>();
	T::FromJson(*json, *asset);
	if constexpr (std::derived_from<T, IStoreHooks>) {
		static_cast<IStoreHooks&>(*asset).OnAfterLoad();
	}
	return static_cast<const T*>(Keep(typeid(T), name, std::move(asset)));
}
} // namespace Engine

#pragma once

#include "engine/json/Json.h"
#include "engine/serialization/IStoreHooks.h"

#include <concepts>
#include <cstdint>
#include <functional>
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

/// A data asset found by Resources::LoadAll.
template <typename T> struct NamedAsset {
	/// The asset's own name: its file name without folders or extension.
	std::string Name;
	const T* Asset = nullptr;
};

namespace Detail {
template <typename T> struct ResourceRequestState {
	bool Done = false;
	const T* Asset = nullptr;
	/// Holds the asset when the request owns it (text); data assets stay in the resources cache.
	std::shared_ptr<const T> Owned;
};
} // namespace Detail

/// A load started by Resources::LoadAsync or LoadTextAsync. Copies share one load; completion is seen on the main
/// thread only, at the start of a frame after the one that started the load.
template <typename T> class ResourceRequest {
public:
	ResourceRequest() = default;
	explicit ResourceRequest(std::shared_ptr<Detail::ResourceRequestState<T>> state) : m_State(std::move(state)) {}

	/// True once the load has finished, found or not; never true for a load cut off by an engine reset.
	[[nodiscard]] bool isDone() const { return m_State != nullptr && m_State->Done; }
	/// 0 until done, then 1.
	[[nodiscard]] float progress() const { return isDone() ? 1.0f : 0.0f; }
	/// The loaded asset once done; null before, and for a missing or malformed resource.
	[[nodiscard]] const T* asset() const { return m_State != nullptr ? m_State->Asset : nullptr; }

private:
	// Shared with the completion posted for the main thread, which may outlive the caller's copy.
	std::shared_ptr<Detail::ResourceRequestState<T>> m_State;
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
	[[nodiscard]] static std::optional<std::vector<std::uint8_t>>
	LoadBytes(std::string_view name, std::span<const std::string_view> extensions);
	/// The JSON of <name>.json (or the other text extensions), parsed.
	[[nodiscard]] static std::optional<Json> LoadJson(std::string_view name);

	/// The data asset read once from the resource's JSON into a T and kept: every later load of the same name and
	/// type gives the same object, until ResetForTests. T provides `static void FromJson(const Engine::Json&, T&)`
	/// and, when its stored form differs from its live form, implements IStoreHooks: OnAfterLoad runs once after
	/// FromJson.
	template <typename T> [[nodiscard]] static const T* Load(std::string_view name);

	/// Every .json resource in the folder and its subfolders read as a T (the objects Load<T> gives), sorted by
	/// resource name; a malformed one is left out with its warning. Empty for a missing or refused folder; an empty
	/// folder name means the whole Resources folder.
	template <typename T> [[nodiscard]] static std::vector<NamedAsset<T>> LoadAll(std::string_view folder);

	/// Load<T> with the file read on a worker thread: the request completes on the main thread, in the main-thread
	/// phase of a later frame, with the same object Load<T> gives (none, with a warning, for a missing or malformed
	/// resource). An engine reset or ResetForTests before then cancels it: it never completes.
	template <typename T> [[nodiscard]] static ResourceRequest<T> LoadAsync(std::string_view name);
	/// LoadText with the file read on a worker thread, completing as LoadAsync does.
	[[nodiscard]] static ResourceRequest<std::string> LoadTextAsync(std::string_view name);

	/// Forgets the loaded assets (pointers handed out before dangle), cancels asynchronous loads in flight and looks
	/// for the assets root again.
	static void ResetForTests();
	/// Blocks until the worker has read every file asked for so far and posted its completion; the completions still
	/// arrive only with the next frame.
	static void WaitForAsyncReadsForTests();

private:
	enum class AsyncRead : std::uint8_t { Nothing, Text, Json };
	/// Reads the text or the parsed JSON of name on the worker and hands it to complete on the main thread, unless a
	/// reset came first; a warning the read produced is logged on the main thread just before.
	static void ReadAsync(std::string name, AsyncRead read,
	                      std::function<void(std::optional<std::string>, std::optional<Json>)> complete);
	/// Resource names of the .json files in the folder and its subfolders, sorted.
	[[nodiscard]] static std::vector<std::string> DataAssetNames(std::string_view folder);
	template <typename T> [[nodiscard]] static const T* Build(std::string_view name, const Json& json);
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
	return json ? Build<T>(name, *json) : nullptr;
}

template <typename T> const T* Resources::Build(const std::string_view name, const Json& json) {
	// Shared only to erase the type: the cache is the one owner.
	std::shared_ptr<T> asset = std::make_shared<T>();
	T::FromJson(json, *asset);
	if constexpr (std::derived_from<T, IStoreHooks>) {
		static_cast<IStoreHooks&>(*asset).OnAfterLoad();
	}
	return static_cast<const T*>(Keep(typeid(T), name, std::move(asset)));
}

template <typename T> std::vector<NamedAsset<T>> Resources::LoadAll(const std::string_view folder) {
	std::vector<NamedAsset<T>> assets;
	for (const std::string& name : DataAssetNames(folder)) {
		if (const T* asset = Load<T>(name)) {
			assets.push_back({name.substr(name.find_last_of('/') + 1), asset});
		}
	}
	return assets;
}

template <typename T> ResourceRequest<T> Resources::LoadAsync(const std::string_view name) {
	auto state = std::make_shared<Detail::ResourceRequestState<T>>();
	const AsyncRead read = FindLoaded(typeid(T), name) != nullptr ? AsyncRead::Nothing : AsyncRead::Json;
	ReadAsync(std::string(name), read,
	          [state, key = std::string(name)](std::optional<std::string>, const std::optional<Json>& json) {
		          // A synchronous load may have kept the asset meanwhile; FromJson runs once per asset.
		          if (const void* loaded = FindLoaded(typeid(T), key)) {
			          state->Asset = static_cast<const T*>(loaded);
		          } else if (json) {
			          state->Asset = Build<T>(key, *json);
		          }
		          state->Done = true;
	          });
	return ResourceRequest<T>(std::move(state));
}
} // namespace Engine

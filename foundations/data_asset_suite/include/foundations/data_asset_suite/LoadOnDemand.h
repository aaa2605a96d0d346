#pragma once

#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Tarvo::DataAssetSuite {
/// Where an on-demand field's resource is, as authored.
struct LoadOnDemandInfo {
	/// The editor's id of the asset; kept for tools, never read at run time.
	std::string EditorGUID;
	/// The resource name to load.
	std::string ResourcePath;

	/// Reads "EditorGUID" and "ResourcePath"; missing members read as empty.
	static void FromJson(const Engine::Json& json, LoadOnDemandInfo& info);
};

/// Marks an on-demand info field: FieldName names the public field it fills.
struct LoadOnDemand {
	std::string FieldName;
};

/// A started load: done at once when synchronous, at the start of the next frame when asynchronous.
template <typename T> struct ResourceRequest {
	bool isDone = false;
	/// Null until done, and for a missing resource.
	const T* asset = nullptr;
};

/// What DataAssetExtended needs of a target field, whatever it holds.
class IOnDemandTarget {
public:
	virtual ~IOnDemandTarget() = default;
	virtual void Load(std::string_view resourcePath, bool async) const = 0;
	virtual void Unload() const = 0;
};

/// The public field an on-demand load fills with a data asset of type T (one Engine::Resources::Load<T> reads).
template <typename T> class OnDemandResource final : public IOnDemandTarget {
public:
	/// Null until loaded, after Unload, while an asynchronous load runs, and when the resource is missing.
	[[nodiscard]] const T* Get() const { return m_Request != nullptr ? m_Request->asset : nullptr; }
	/// The last started load; null when none is held.
	[[nodiscard]] std::shared_ptr<const ResourceRequest<T>> Request() const { return m_Request; }

	void Load(std::string_view resourcePath, bool async) const override;
	void Unload() const override { m_Request.reset(); }

private:
	static void Fill(ResourceRequest<T>& request, std::string_view resourcePath);

	// A cache beside the authored content, so the shared const asset can still load and unload it. Shared with
	// the main-thread queue until an asynchronous load is delivered; an unloaded request is filled and dropped.
	mutable std::shared_ptr<ResourceRequest<T>> m_Request;
};

namespace Detail {
/// Runs work at the start of the next frame.
void PostToNextFrame(std::function<void()> work);
} // namespace Detail

template <typename T> void OnDemandResource<T>::Fill(ResourceRequest<T>& request, const std::string_view resourcePath) {
	request.asset = Engine::Resources::Load<T>(resourcePath);
	request.isDone = true;
}

template <typename T> void OnDemandResource<T>::Load(const std::string_view resourcePath, const bool async) const {
	m_Request = std::make_shared<ResourceRequest<T>>();
	if (!async) {
		Fill(*m_Request, resourcePath);
		return;
	}
	Detail::PostToNextFrame([request = m_Request, path = std::string(resourcePath)] { Fill(*request, path); });
}
} // namespace Tarvo::DataAssetSuite

#include "engine/render/RenderAsset.h"

#include "RenderBackend.h"

#include <atomic>

namespace Engine {
namespace {
std::uint64_t NextAssetId() {
	// Ids are never reused, so a GPU copy keyed by id can never be taken for a newer asset's.
	static std::atomic<std::uint64_t> s_Next{1};
	return s_Next.fetch_add(1);
}
} // namespace

RenderAsset::RenderAsset() : m_AssetId(NextAssetId()) {}

RenderAsset::RenderAsset(const RenderAsset& other) : m_AssetId(NextAssetId()), m_Name(other.m_Name) {}

RenderAsset& RenderAsset::operator=(const RenderAsset& other) {
	m_Name = other.m_Name;
	MarkChanged();
	return *this;
}

RenderAsset::~RenderAsset() {
	Detail::CurrentBackend().ReleaseAsset(m_AssetId);
}
} // namespace Engine

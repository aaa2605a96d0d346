/*
 * Manages a render target whose GPU side the current backend creates and frees, with m_Created
 * recording whether it exists. Random writes have to be chosen before Create, because the switch
 * is refused afterwards until Release.
 */
#include "engine/render/RenderTexture.h"

#include "RenderBackend.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {
std::shared_ptr<RenderTexture>& ActiveTexture() {
	// One slot for the whole process; it shares ownership, so the active texture lives at least
	// until SetActive replaces it.
	static std::shared_ptr<RenderTexture> s_Active;
	return s_Active;
}
} // namespace

RenderTexture::RenderTexture(const int width, const int height, const int depth, const RenderTextureFormat format)
    : Texture(width, height), m_Format(format), m_Depth(depth) {}

RenderTexture::~RenderTexture() {
	Release();
}

const std::shared_ptr<RenderTexture>& RenderTexture::active() {
	return ActiveTexture();
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
	ActiveTexture() = std::move(texture);
}

bool RenderTexture::SupportsRandomWrite(const RenderTextureFormat format) {
	// Every format here has an image format of OpenGL 4.3's load-store list.
	switch (format) {
	case RenderTextureFormat::ARGB32:
	case RenderTextureFormat::ARGBHalf:
	case RenderTextureFormat::Default:
	case RenderTextureFormat::ARGBFloat:
	case RenderTextureFormat::RGHalf:
	case RenderTextureFormat::RFloat:
	case RenderTextureFormat::RHalf:
	case RenderTextureFormat::R8: return Detail::CurrentBackend().SupportsCompute();
	}
	return false;
}

void RenderTexture::SetEnableRandomWrite(const bool enable) {
	if (m_Created) {
		Log::Write(LogType::Warning, "[RenderTexture] Random writes cannot be switched once the texture is created");
		return;
	}
	m_RandomWrite = enable;
}

bool RenderTexture::Create() {
	if (!m_Created) {
		// A failed creation leaves m_Created false, so a later call tries again.
		m_Created = Detail::CurrentBackend().CreateRenderTexture(*this);
	}
	return m_Created;
}

void RenderTexture::Release() {
	// Makes repeated calls harmless, including the destructor's after an explicit Release.
	if (m_Created) {
		Detail::CurrentBackend().ReleaseAsset(AssetId());
		m_Created = false;
	}
}
} // namespace Engine

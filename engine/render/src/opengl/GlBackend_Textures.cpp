// Textures and render textures: upload, sampling state, framebuffers and read-back.
#include "opengl/GlBackend.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace Engine::Detail {
namespace {
// Picks the sized format the GPU stores. Upload hands over float colours whatever the format, and
// GL converts them, so this choice alone sets the stored precision and channels. The return after
// the switch covers a value outside the enum.
GLenum InternalFormat(const TextureFormat format) {
	switch (format) {
	case TextureFormat::Alpha8: return GL_R8;
	case TextureFormat::RGB24: return GL_RGB8;
	case TextureFormat::RGBA32: return GL_RGBA8;
	case TextureFormat::RHalf: return GL_R16F;
	case TextureFormat::RGBAHalf: return GL_RGBA16F;
	case TextureFormat::RGBAFloat: return GL_RGBA32F;
	}
	return GL_RGBA8;
}

// Render textures can also be one- or two-channel. When such a texture is sampled, GL fills
// missing colour channels with 0 and missing alpha with 1.
GLenum InternalFormat(const RenderTextureFormat format) {
	switch (format) {
	case RenderTextureFormat::ARGB32:
	case RenderTextureFormat::Default: return GL_RGBA8;
	case RenderTextureFormat::ARGBHalf: return GL_RGBA16F;
	case RenderTextureFormat::ARGBFloat: return GL_RGBA32F;
	case RenderTextureFormat::RGHalf: return GL_RG16F;
	case RenderTextureFormat::RFloat: return GL_R32F;
	case RenderTextureFormat::RHalf: return GL_R16F;
	case RenderTextureFormat::R8: return GL_R8;
	}
	return GL_RGBA8;
}

// Acts on whatever is bound to GL_TEXTURE_2D, so the caller binds its texture first. Pass
// mipmapped as true only when the smaller levels exist: with a mipmap filter and missing levels GL
// treats the texture as incomplete and it does not sample properly.
void SetSampling(const Texture& texture, const bool mipmapped) {
	const GLint wrap = texture.wrapMode() == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
	                   : texture.wrapMode() == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
	                                                                   : GL_REPEAT;
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
	const bool point = texture.filterMode() == FilterMode::Point;
	GLint minify = point ? GL_NEAREST : GL_LINEAR;
	// Trilinear blends the two nearest levels; other smooth modes filter within the single nearest
	// level, which can show a visible step between levels.
	if (mipmapped) {
		minify = point ? GL_NEAREST_MIPMAP_NEAREST
		               : (texture.filterMode() == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
		                                                                : GL_LINEAR_MIPMAP_NEAREST);
	}
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
	// Magnifying only ever reads level 0, so GL has no mipmap variants here and Trilinear becomes
	// plain GL_LINEAR.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
}
} // namespace

// Refills the storage of a texture whose GL name already exists, and leaves it bound. TextureFor
// generates the name and records the size and version before calling this.
void GlBackend::Upload(const Texture2D& texture, GlTexture& target) {
	const std::span<const Color> pixels = texture.AppliedPixels();
	glBindTexture(GL_TEXTURE_2D, target.Name);
	// The rows are packed without padding. With a leftover alignment of 8, a row of three alpha
	// floats (12 bytes) would be read as 16 and every later row would shift.
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	target.InternalFormat = InternalFormat(texture.format());
	// Only the alpha of each colour is kept: (0.2, 0.4, 0.6, 0.5) uploads as 0.5 in the red
	// channel.
	if (texture.format() == TextureFormat::Alpha8) {
		std::vector<float> alpha(pixels.size());
		std::transform(pixels.begin(), pixels.end(), alpha.begin(), [](const Color& pixel) { return pixel.a; });
		glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_FLOAT, alpha.data());
		// Alpha-only textures read as white with the stored alpha, as glyph atlases want.
		const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
		glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
	} else {
		glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(target.InternalFormat), texture.width(), texture.height(), 0,
		             GL_RGBA, GL_FLOAT, pixels.data());
	}
	const bool mipmapped = texture.mipmapCount() > 1;
	if (mipmapped) {
		// 1000 is above any real level count, so the whole generated chain may be used. 0 limits
		// sampling to the base level, the only one uploaded here.
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.WantsMipmaps() ? 1000 : 0);
		if (texture.WantsMipmaps()) {
			glGenerateMipmap(GL_TEXTURE_2D);
		}
	}
	SetSampling(texture, mipmapped && texture.WantsMipmaps());
}

// Brings the GL copy up to date before returning it; an unchanged version costs only the lookup. A
// texture that is not a RenderTexture must be a Texture2D, because the cast below does not check.
GlBackend::GlTexture& GlBackend::TextureFor(const Texture& texture) {
	if (const auto* renderTexture = dynamic_cast<const RenderTexture*>(&texture)) {
		CreateRenderTexture(*renderTexture);
		return m_Textures[texture.AssetId()];
	}
	GlTexture& target = m_Textures[texture.AssetId()];
	if (target.Version != texture.Version()) {
		if (target.Name == 0) {
			glGenTextures(1, &target.Name);
		}
		target.Version = texture.Version();
		target.Width = texture.width();
		target.Height = texture.height();
		Upload(static_cast<const Texture2D&>(texture), target);
	}
	return target;
}

// Allocates storage on first use and again when the version changes, keeping the same GL names.
// Returns whether the framebuffer can be drawn into.
bool GlBackend::CreateRenderTexture(const RenderTexture& texture) {
	GlTexture& target = m_Textures[texture.AssetId()];
	if (target.Name != 0 && target.Version == texture.Version()) {
		return true;
	}
	if (target.Name == 0) {
		glGenTextures(1, &target.Name);
		glGenFramebuffers(1, &target.Framebuffer);
	}
	target.Version = texture.Version();
	target.Width = texture.width();
	target.Height = texture.height();
	target.InternalFormat = InternalFormat(texture.format());
	glBindTexture(GL_TEXTURE_2D, target.Name);
	// A null pointer reserves storage with undefined contents, which is why the texture is cleared
	// further down.
	glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(target.InternalFormat), target.Width, target.Height, 0, GL_RGBA,
	             GL_FLOAT, nullptr);
	SetSampling(texture, false);
	glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
	glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Name, 0);
	// Only zero or non-zero depth matters here: any positive value gets 24 depth bits and 8
	// stencil bits.
	if (texture.depth() > 0 && target.Depth == 0) {
		glGenRenderbuffers(1, &target.Depth);
		glBindRenderbuffer(GL_RENDERBUFFER, target.Depth);
		glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.Width, target.Height);
		glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.Depth);
	}
	const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
	if (complete) {
		// The scissor test also clips glClear, so a leftover rectangle would leave undefined
		// pixels outside it.
		glDisable(GL_SCISSOR_TEST);
		glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
		glClearDepth(1.0);
		glClear(GL_COLOR_BUFFER_BIT | (target.Depth != 0 ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
	} else {
		Log::Write(LogType::Error, "[RenderTexture] " + std::to_string(target.Width) + "x" +
		                               std::to_string(target.Height) + " in this format cannot be drawn into");
	}
	// Later drawing expects the main frame to be bound, whether or not this texture turned out
	// complete.
	glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
	return complete;
}

// A null source reads the main frame. A rejected block returns false and leaves pixels untouched.
bool GlBackend::ReadPixels(const RenderTexture* source, const Rect& block, std::vector<Color>& pixels) {
	int width = 0;
	int height = 0;
	BindTarget(source, width, height);
	// The casts drop fractions towards zero before the bounds check, so 10.9 reads from column 10.
	const int x = static_cast<int>(block.x);
	const int y = static_cast<int>(block.y);
	const int blockWidth = static_cast<int>(block.width);
	const int blockHeight = static_cast<int>(block.height);
	// A block may touch the edge but not cross it: in a source 64 wide, a block of width 4 fits at
	// x = 60 (ends at 64) and is refused at x = 62 (ends at 66).
	if (blockWidth <= 0 || blockHeight <= 0 || x < 0 || y < 0 || x + blockWidth > width || y + blockHeight > height) {
		Log::Write(LogType::Error, "[Texture2D] ReadPixels block lies outside the " + std::to_string(width) + "x" +
		                               std::to_string(height) + " source");
		return false;
	}
	pixels.resize(static_cast<std::size_t>(blockWidth) * blockHeight);
	glBindFramebuffer(GL_READ_FRAMEBUFFER,
	                  source != nullptr ? m_Textures[source->AssetId()].Framebuffer : m_FrameBuffer);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(x, y, blockWidth, blockHeight, GL_RGBA, GL_FLOAT, pixels.data());
	glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
	return true;
}
} // namespace Engine::Detail

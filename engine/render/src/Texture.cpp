/*
 * Holds a texture's size, filter and wrap mode; sizes are raised to at least 1, and each setter
 * calls MarkChanged, even when the value stays the same.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {
Texture::Texture(const int width, const int height) : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)) {}

void Texture::SetSize(const int width, const int height) {
	m_Width = std::max(width, 1);
	m_Height = std::max(height, 1);
	MarkChanged();
}

void Texture::SetFilterMode(const FilterMode mode) {
	m_FilterMode = mode;
	MarkChanged();
}

void Texture::SetWrapMode(const TextureWrapMode mode) {
	m_WrapMode = mode;
	MarkChanged();
}
} // namespace Engine

/*
 * Changes one channel of a colour through a read, a replacement and a write. The base class does
 * these steps in SetR to SetA and leaves access to the target to TryGet and Set, implemented for
 * components through a handle and for materials through a shared pointer. A missing target makes
 * TryGet return false and Set do nothing.
 */
#include "foundations/quick_access/QuickColor.h"

#include "foundations/engine_extensions/ValueExtensions.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Tarvo::QuickAccess {
using EngineExtensions::ColorExtensions;

Engine::Color QuickColor::Read() const {
	Engine::Color color(0.0f, 0.0f, 0.0f, 0.0f);
	// Zero is returned explicitly, so a failed TryGet need not leave the colour untouched.
	return TryGet(color) ? color : Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void QuickColor::SetR(const float value) {
	Set(ColorExtensions::SetR(Read(), value));
}

void QuickColor::SetG(const float value) {
	Set(ColorExtensions::SetG(Read(), value));
}

void QuickColor::SetB(const float value) {
	Set(ColorExtensions::SetB(Read(), value));
}

void QuickColor::SetA(const float value) {
	Set(ColorExtensions::SetA(Read(), value));
}

template <typename T> QuickComponentColor<T>::QuickComponentColor(T& target) : m_Target(target) {}

template <typename T> bool QuickComponentColor<T>::TryGet(Engine::Color& color) const {
	const T* target = m_Target.Get();
	if (target == nullptr) {
		return false;
	}
	color = target->color();
	return true;
}

template <typename T> void QuickComponentColor<T>::Set(const Engine::Color& color) const {
	if (T* target = m_Target.Get()) {
		target->SetColor(color);
	}
}

// The member bodies are visible only in this file, so each component type used elsewhere has to be
// instantiated here.
template class QuickComponentColor<Engine::Image>;
template class QuickComponentColor<Engine::SpriteRenderer>;

QuickMaterialColor::QuickMaterialColor(std::shared_ptr<Engine::Material> material, const std::string_view colorName)
    : m_Material(std::move(material)), m_ShaderProperty(Engine::Shader::PropertyToID(colorName)) {}

bool QuickMaterialColor::TryGet(Engine::Color& color) const {
	if (m_Material == nullptr) {
		return false;
	}
	color = m_Material->GetColor(m_ShaderProperty);
	return true;
}

void QuickMaterialColor::Set(const Engine::Color& color) const {
	if (m_Material != nullptr) {
		m_Material->SetColor(m_ShaderProperty, color);
	}
}
} // namespace Tarvo::QuickAccess

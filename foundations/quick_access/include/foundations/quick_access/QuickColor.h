#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <memory>
#include <string_view>

namespace Engine {
class Image;
class Material;
class SpriteRenderer;
} // namespace Engine

namespace Tarvo::QuickAccess {
/// One channel at a time of a colour. Each set reads the whole colour, replaces that channel and writes it back at
/// once. Once the target is gone, gets read 0 and sets do nothing.
class QuickColor {
public:
	virtual ~QuickColor() = default;
	[[nodiscard]] float r() const { return Read().r; }
	[[nodiscard]] float g() const { return Read().g; }
	[[nodiscard]] float b() const { return Read().b; }
	[[nodiscard]] float a() const { return Read().a; }
	void SetR(float value);
	void SetG(float value);
	void SetB(float value);
	void SetA(float value);

protected:
	QuickColor() = default;
	/// False when the target is gone.
	[[nodiscard]] virtual bool TryGet(Engine::Color& color) const = 0;
	/// Does nothing when the target is gone.
	virtual void Set(const Engine::Color& color) const = 0;

private:
	[[nodiscard]] Engine::Color Read() const;
};

/// The colour of a component with a colour of its own: a UI image or a sprite renderer (both made in the .cpp).
template <typename T> class QuickComponentColor final : public QuickColor {
public:
	explicit QuickComponentColor(T& target);

protected:
	[[nodiscard]] bool TryGet(Engine::Color& color) const override;
	void Set(const Engine::Color& color) const override;

private:
	Engine::Handle<T> m_Target;
};

using QuickImageColor = QuickComponentColor<Engine::Image>;
using QuickSpriteRendererColor = QuickComponentColor<Engine::SpriteRenderer>;

/// A named colour property of a material; the property id is looked up once, here.
class QuickMaterialColor final : public QuickColor {
public:
	QuickMaterialColor(std::shared_ptr<Engine::Material> material, std::string_view colorName);

protected:
	[[nodiscard]] bool TryGet(Engine::Color& color) const override;
	void Set(const Engine::Color& color) const override;

private:
	std::shared_ptr<Engine::Material> m_Material;
	int m_ShaderProperty;
};
} // namespace Tarvo::QuickAccess

#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderAsset.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
namespace Detail {
struct LiveMaterials;
}

/// One property a material carries: a vector (colours and floats too) or a texture, by property id.
struct MaterialProperty {
	enum class Kind { Float = 0, Vector = 1, Color = 2, Texture = 3 };
	int Id = 0;
	Kind Type = Kind::Float;
	Vector4 Value;
	std::shared_ptr<Texture> TextureValue;
};

/// A shader with property values. Renderers share a material unless one asks for its own instance (a copy).
/// Unset properties read as zero (textures as null), except _Color which starts white.
class Material final : public RenderAsset, public std::enable_shared_from_this<Material> {
public:
	explicit Material(std::shared_ptr<Shader> shader);
	/// A copy is an instance: same shader, same values, its own id.
	Material(const Material& other);
	Material& operator=(const Material& other) = default;
	~Material() override;

	/// Every live material held through a std::shared_ptr, whoever holds it, in creation order.
	[[nodiscard]] static std::vector<std::shared_ptr<Material>> FindAllLoaded();

	[[nodiscard]] const std::shared_ptr<Shader>& shader() const { return m_Shader; }
	/// Keeps the property values; null is ignored with a warning.
	void SetShader(std::shared_ptr<Shader> shader);
	/// From the shader unless set (-1 means from the shader).
	[[nodiscard]] int renderQueue() const;
	void SetRenderQueue(int queue);
	[[nodiscard]] int passCount() const { return m_Shader->passCount(); }

	/// _Color.
	[[nodiscard]] Color color() const { return GetColor(COLOR_ID()); }
	void SetColor(const Color& color) { SetColor(COLOR_ID(), color); }
	/// _MainTex.
	[[nodiscard]] std::shared_ptr<Texture> mainTexture() const { return GetTexture(MAIN_TEX_ID()); }
	void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MAIN_TEX_ID(), std::move(texture)); }

	[[nodiscard]] bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
	[[nodiscard]] bool HasProperty(int id) const;
	void SetColor(std::string_view name, const Color& color) { SetColor(Shader::PropertyToID(name), color); }
	void SetColor(int id, const Color& color);
	[[nodiscard]] Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
	[[nodiscard]] Color GetColor(int id) const;
	void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
	void SetFloat(int id, float value);
	[[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
	[[nodiscard]] float GetFloat(int id) const;
	void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
	void SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
	void SetVector(int id, const Vector4& value);
	[[nodiscard]] Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
	[[nodiscard]] Vector4 GetVector(int id) const;
	void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
		SetTexture(Shader::PropertyToID(name), std::move(texture));
	}
	void SetTexture(int id, std::shared_ptr<Texture> texture);
	[[nodiscard]] std::shared_ptr<Texture> GetTexture(std::string_view name) const {
		return GetTexture(Shader::PropertyToID(name));
	}
	[[nodiscard]] std::shared_ptr<Texture> GetTexture(int id) const;

	/// Every property set, in the order first set.
	[[nodiscard]] const std::vector<MaterialProperty>& Properties() const { return m_Properties; }

private:
	static int COLOR_ID();
	static int MAIN_TEX_ID();
	[[nodiscard]] const MaterialProperty* Find(int id) const;
	MaterialProperty& Slot(int id, MaterialProperty::Kind kind);

	std::shared_ptr<Shader> m_Shader;
	int m_RenderQueue = -1;
	std::vector<MaterialProperty> m_Properties;
	std::shared_ptr<Detail::LiveMaterials> m_Registry;
};
} // namespace Engine

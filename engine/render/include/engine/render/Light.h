#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Engine {
enum class LightType { Spot = 0, Directional = 1, Point = 2 };

/// A light; the lit shader uses the first enabled directional one, shining along its transform's forward.
class Light : public Behaviour {
public:
	[[nodiscard]] LightType type() const { return m_Type; }
	void SetType(const LightType type) { m_Type = type; }
	[[nodiscard]] const Color& color() const { return m_Color; }
	void SetColor(const Color& color) { m_Color = color; }
	[[nodiscard]] float intensity() const { return m_Intensity; }
	void SetIntensity(const float intensity) { m_Intensity = intensity; }

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	LightType m_Type = LightType::Directional;
	Color m_Color = Color::white;
	float m_Intensity = 1.0f;
};

/// Scene-wide lighting settings.
class RenderSettings {
public:
	/// Added to every lit surface whatever its facing.
	[[nodiscard]] static Color ambientLight();
	static void SetAmbientLight(const Color& color);
};
} // namespace Engine

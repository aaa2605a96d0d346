#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {
/// A copy of its object's graphic drawn behind it, offset by effectDistance in the effect colour.
class Shadow : public Behaviour {
public:
	[[nodiscard]] const Color& effectColor() const { return m_EffectColor; }
	void SetEffectColor(const Color& color) { m_EffectColor = color; }
	/// Canvas units; negative y puts the shadow below.
	[[nodiscard]] const Vector2& effectDistance() const { return m_EffectDistance; }
	void SetEffectDistance(const Vector2& distance) { m_EffectDistance = distance; }

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	Color m_EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
	Vector2 m_EffectDistance{1.0f, -1.0f};
};
} // namespace Engine

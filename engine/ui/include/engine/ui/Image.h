#pragma once

#include "engine/ui/Graphic.h"

#include <string>
#include <string_view>

namespace Engine {
/// A sprite drawn in the element's rectangle, optionally only in part (a progress bar, a radial timer).
class Image : public Graphic {
public:
	enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
	enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

	/// The sprite's resource name; empty draws a plain rectangle of the colour.
	[[nodiscard]] const std::string& sprite() const { return m_Sprite; }
	void SetSprite(std::string_view sprite) {
		m_Sprite = sprite;
		SetVerticesDirty();
	}
	[[nodiscard]] Type type() const { return m_Type; }
	void SetType(const Type type) {
		m_Type = type;
		SetVerticesDirty();
	}
	[[nodiscard]] FillMethod fillMethod() const { return m_FillMethod; }
	void SetFillMethod(const FillMethod method) {
		m_FillMethod = method;
		SetVerticesDirty();
	}
	/// The drawn part of a Filled image, clamped to [0, 1].
	[[nodiscard]] float fillAmount() const { return m_FillAmount; }
	void SetFillAmount(float amount);
	/// The edge or corner the fill grows from: 0 left/bottom, then clockwise, as the fill method counts them.
	[[nodiscard]] int fillOrigin() const { return m_FillOrigin; }
	void SetFillOrigin(const int origin) {
		m_FillOrigin = origin;
		SetVerticesDirty();
	}
	[[nodiscard]] bool fillClockwise() const { return m_FillClockwise; }
	void SetFillClockwise(const bool clockwise) {
		m_FillClockwise = clockwise;
		SetVerticesDirty();
	}

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	std::string m_Sprite;
	Type m_Type = Type::Simple;
	FillMethod m_FillMethod = FillMethod::Radial360;
	float m_FillAmount = 1.0f;
	int m_FillOrigin = 0;
	bool m_FillClockwise = true;
};
} // namespace Engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Engine {
/// Sets its root canvas's scale factor every frame, so a layout authored for one screen size lays out the same on
/// others: either a constant factor, or the screen measured against a reference resolution, by its width, its height
/// or a blend of the two (in log space, so 0.5 between a factor of 1 and 4 is 2).
class CanvasScaler : public Behaviour {
public:
	enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

	[[nodiscard]] ScaleMode uiScaleMode() const { return m_ScaleMode; }
	void SetUiScaleMode(ScaleMode mode);
	/// The factor of ConstantPixelSize; values of 0 or less count as 1.
	[[nodiscard]] float scaleFactor() const { return m_ScaleFactor; }
	void SetScaleFactor(float factor);
	/// The screen size, in pixels, the layout was authored for; a side of 0 or less counts as 1.
	[[nodiscard]] const Vector2& referenceResolution() const { return m_ReferenceResolution; }
	void SetReferenceResolution(const Vector2& resolution);
	/// 0 matches the width, 1 the height, between blends them; clamped to [0, 1].
	[[nodiscard]] float matchWidthOrHeight() const { return m_MatchWidthOrHeight; }
	void SetMatchWidthOrHeight(float match);
	/// The factor the canvas gets at a screen of this size, in pixels.
	[[nodiscard]] float ScaleFactorFor(const Vector2& screenSize) const;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override { ApplyScale(); }
	void Update() override { ApplyScale(); }
	void OnDisable() override;

private:
	/// Gives the canvas its factor for the current screen now.
	void ApplyScale();

	ScaleMode m_ScaleMode = ScaleMode::ConstantPixelSize;
	float m_ScaleFactor = 1.0f;
	Vector2 m_ReferenceResolution{800.0f, 600.0f};
	float m_MatchWidthOrHeight = 0.0f;
};
} // namespace Engine

/*
 * Works out a scale factor from the screen size and hands it to the root canvas on the same
 * object. Each setter brings its value into range and goes through ApplyScale, which leaves
 * world-space and nested canvases alone; disabling the scaler puts the factor back to 1.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
float PositiveOr(const float value, const float fallback) {
	return std::isfinite(value) && value > 0.0f ? value : fallback;
}
} // namespace

void CanvasScaler::SetUiScaleMode(const ScaleMode mode) {
	m_ScaleMode = mode;
	ApplyScale();
}

void CanvasScaler::SetScaleFactor(const float factor) {
	m_ScaleFactor = PositiveOr(factor, 1.0f);
	ApplyScale();
}

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
	m_ReferenceResolution = {PositiveOr(resolution.x, 1.0f), PositiveOr(resolution.y, 1.0f)};
	ApplyScale();
}

void CanvasScaler::SetMatchWidthOrHeight(const float match) {
	m_MatchWidthOrHeight = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.0f;
	ApplyScale();
}

float CanvasScaler::ScaleFactorFor(const Vector2& screenSize) const {
	if (m_ScaleMode == ScaleMode::ConstantPixelSize) {
		return m_ScaleFactor;
	}
	const float byWidth = std::log2(PositiveOr(screenSize.x, 1.0f) / m_ReferenceResolution.x);
	const float byHeight = std::log2(PositiveOr(screenSize.y, 1.0f) / m_ReferenceResolution.y);
	// Blending the logarithms lets opposite ratios cancel out: a screen twice as wide and half as
	// high as the reference gives 1 and -1, so a match of 0.5 yields exp2(0) = 1, where averaging
	// the plain ratios 2 and 0.5 would give 1.25.
	return std::exp2(byWidth + (byHeight - byWidth) * m_MatchWidthOrHeight);
}

void CanvasScaler::ApplyScale() {
	Canvas* canvas = GetComponent<Canvas>();
	if (!isActiveAndEnabled() || canvas == nullptr || !canvas->isRootCanvas() ||
	    canvas->renderMode() == RenderMode::WorldSpace) {
		return;
	}
	const float factor = ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
	if (factor != canvas->scaleFactor()) {
		canvas->SetScaleFactor(factor);
	}
}

void CanvasScaler::OnDisable() {
	if (Canvas* canvas = GetComponent<Canvas>()) {
		canvas->SetScaleFactor(1.0f);
	}
}
} // namespace Engine

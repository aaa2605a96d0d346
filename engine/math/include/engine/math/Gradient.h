#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {
struct GradientColorKey {
	Color color;
	/// Position in [0, 1].
	float time = 0.0f;
};

struct GradientAlphaKey {
	float alpha = 1.0f;
	/// Position in [0, 1].
	float time = 0.0f;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

/// A colour ramp over [0, 1] from separate colour and alpha keys; white and opaque until keys are set.
class Gradient {
public:
	Gradient();
	/// Replaces both key lists, sorted by time; an empty list leaves that kind of key as it was.
	void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
	/// The colour at time (clamped to [0, 1]): blended between neighbouring keys, or in Fixed mode the colour of the
	/// first key at or after time.
	[[nodiscard]] Color Evaluate(float time) const;
	[[nodiscard]] const std::vector<GradientColorKey>& colorKeys() const { return m_ColorKeys; }
	[[nodiscard]] const std::vector<GradientAlphaKey>& alphaKeys() const { return m_AlphaKeys; }
	[[nodiscard]] GradientMode mode() const { return m_Mode; }
	void SetMode(const GradientMode mode) { m_Mode = mode; }

private:
	std::vector<GradientColorKey> m_ColorKeys;
	std::vector<GradientAlphaKey> m_AlphaKeys;
	GradientMode m_Mode = GradientMode::Blend;
};
} // namespace Engine

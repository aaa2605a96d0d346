/*
 * Defines the named colours, blending and the conversion between RGB and HSV, with hue measured as
 * a fraction of a full turn from 0 to 1. Both conversions split the colour wheel into six sectors
 * and lean on Scalar::Repeat to wrap the hue. Apart from the blend factor in Lerp and the wrapped
 * hue, values are not clamped, so channels above 1 pass through.
 */
#include "engine/math/Color.h"

#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Engine {
const Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
const Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
const Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
const Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
const Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// Not pure (1, 1, 0): RGBToHSV gives it a hue of about 0.153 instead of 1/6.
const Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
const Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
const Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
const Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
const Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

Color Color::Lerp(const Color& a, const Color& b, const float t) {
	return LerpUnclamped(a, b, Scalar::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, const float t) {
	return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::HSVToRGB(const float hue, const float saturation, const float value) {
	if (saturation <= 0.0f) {
		return {value, value, value, 1.0f};
	}
	// Any hue is accepted: 1.25 acts as 0.25 and -0.25 as 0.75.
	const float sector = Scalar::Repeat(hue, 1.0f) * 6.0f;
	// Repeat can return exactly 1 for a tiny negative hue, giving sector 6. Capping at 5 makes
	// fraction 1, and the last case then yields the same red as hue 0.
	const int index = std::min(static_cast<int>(sector), 5);
	const float fraction = sector - static_cast<float>(index);
	// p is the weakest channel, q falls across the sector and t rises. Hue 0.25 at full saturation
	// and value gives sector 1.5, so index 1, q = 0.5 and the colour (0.5, 1, 0).
	const float p = value * (1.0f - saturation);
	const float q = value * (1.0f - saturation * fraction);
	const float t = value * (1.0f - saturation * (1.0f - fraction));
	switch (index) {
	case 0: return {value, t, p, 1.0f};
	case 1: return {q, value, p, 1.0f};
	case 2: return {p, value, t, 1.0f};
	case 3: return {p, q, value, 1.0f};
	case 4: return {t, p, value, 1.0f};
	default: return {value, p, q, 1.0f};
	}
}

void Color::RGBToHSV(const Color& color, float& hue, float& saturation, float& value) {
	const float maximum = std::max({color.r, color.g, color.b});
	const float minimum = std::min({color.r, color.g, color.b});
	const float range = maximum - minimum;
	value = maximum;
	saturation = maximum > 0.0f ? range / maximum : 0.0f;
	// Greys have no hue; returning 0 here also avoids dividing by a zero range below.
	if (range <= 0.0f) {
		hue = 0.0f;
		return;
	}
	float sector = 0.0f;
	// The exact comparison works because maximum is a copy of one channel. On a tie the branches
	// agree: (1, 1, 0) gives sector 1 through red or green.
	if (maximum == color.r) {
		sector = (color.g - color.b) / range;
	} else if (maximum == color.g) {
		sector = 2.0f + (color.b - color.r) / range;
	} else {
		sector = 4.0f + (color.r - color.g) / range;
	}
	// The red branch can go negative: (1, 0, 0.5) gives sector -0.5, which wraps to a hue of about
	// 0.917.
	hue = Scalar::Repeat(sector / 6.0f, 1.0f);
}

float Color::maxColorComponent() const {
	return std::max({r, g, b});
}
float& Color::operator[](const int index) {
	// An index other than 0, 1 or 2 lands on alpha; there is no range check.
	return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a));
}
float Color::operator[](const int index) const {
	return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a));
}
} // namespace Engine

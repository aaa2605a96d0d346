/*
 * Samples a colour ramp whose colour and alpha come from two independent key lists. Evaluate
 * clamps the time, runs the same Sample routine on both lists and merges the results. Sample needs
 * its list sorted and non-empty: the constructor starts with two keys in each, and SetKeys sorts
 * replacements and ignores empty ones.
 */
#include "engine/math/Gradient.h"

#include "engine/math/Scalar.h"

#include <algorithm>

namespace Engine {
namespace {
// Both key kinds are sampled the same way: Value(key) is a colour or an alpha.
template <typename Key, typename ValueOf>
auto Sample(const std::vector<Key>& keys, const float time, const GradientMode mode, const ValueOf valueOf) {
	const auto after = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time >= time; });
	if (after == keys.end()) {
		return valueOf(keys.back());
	}
	// In Fixed mode the key at the end of the interval supplies the value: with keys at 0.3 and
	// 0.7, time 0.5 gives the one at 0.7.
	if (after == keys.begin() || mode == GradientMode::Fixed) {
		return valueOf(*after);
	}
	const Key& before = *(after - 1);
	const float span = after->time - before.time;
	// With keys at 0.2 and 0.6, time 0.3 gives t = 0.25.
	const float t = span > 0.0f ? (time - before.time) / span : 1.0f;
	return valueOf(before) + (valueOf(*after) - valueOf(before)) * t;
}
} // namespace

Gradient::Gradient()
    : m_ColorKeys{{Color::white, 0.0f}, {Color::white, 1.0f}}, m_AlphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
	const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
	if (!colorKeys.empty()) {
		// A stable sort keeps keys that share a time in the caller's order, which decides the
		// colours on either side of such a hard edge.
		std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
		m_ColorKeys = std::move(colorKeys);
	}
	if (!alphaKeys.empty()) {
		std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
		m_AlphaKeys = std::move(alphaKeys);
	}
}

Color Gradient::Evaluate(const float time) const {
	const float t = Scalar::Clamp01(time);
	Color color = Sample(m_ColorKeys, t, m_Mode, [](const GradientColorKey& key) { return key.color; });
	// Replaces whatever alpha the colour keys carried.
	color.a = Sample(m_AlphaKeys, t, m_Mode, [](const GradientAlphaKey& key) { return key.alpha; });
	return color;
}
} // namespace Engine

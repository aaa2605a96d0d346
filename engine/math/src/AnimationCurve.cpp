/*
 * Stores keyframes sorted by time and samples a smooth value between them. Evaluate first folds
 * the requested time into the key range through WrapTime, then finds the surrounding pair of keys
 * and picks a held value, a Hermite segment or a weighted Bezier segment. The search and the
 * divisions by segment length rely on key times being ascending and distinct, which AddKey upholds
 * for the constructor and the factory functions as well.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// With handles a third of the segment long, the Bezier time component equals u and the curve
// matches Hermite, so this stands in for whichever side has no weight.
constexpr float UNWEIGHTED = 1.0f / 3.0f;
// Each step halves the interval; 32 of them go past what a float can resolve near 1.
constexpr int BISECTION_STEPS = 32;

bool HasOutWeight(const Keyframe& key) {
	return key.Weighted == WeightedMode::Out || key.Weighted == WeightedMode::Both;
}

bool HasInWeight(const Keyframe& key) {
	return key.Weighted == WeightedMode::In || key.Weighted == WeightedMode::Both;
}

// Tangents are slopes in value per unit of time, so they are multiplied by span to fit the 0 to 1
// parameter s. With flat tangents, values 0 and 1 and s = 0.25, the result is 0.15625.
float Hermite(const Keyframe& from, const Keyframe& to, float s) {
	const float span = to.Time - from.Time;
	const float s2 = s * s;
	const float s3 = s2 * s;
	return (2.0f * s3 - 3.0f * s2 + 1.0f) * from.Value + (s3 - 2.0f * s2 + s) * span * from.OutTangent +
	       (-2.0f * s3 + 3.0f * s2) * to.Value + (s3 - s2) * span * to.InTangent;
}

float CubicBezier(float p0, float p1, float p2, float p3, float u) {
	const float v = 1.0f - u;
	return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

// Weights in [0, 1] keep the time component monotonic in u, so bisection always finds the one matching u.
float WeightedBezier(const Keyframe& from, const Keyframe& to, float s) {
	const float span = to.Time - from.Time;
	const float outWeight = HasOutWeight(from) ? std::clamp(from.OutWeight, 0.0f, 1.0f) : UNWEIGHTED;
	const float inWeight = HasInWeight(to) ? std::clamp(to.InWeight, 0.0f, 1.0f) : UNWEIGHTED;
	const float x1 = outWeight;
	// The in weight is measured backwards from the end key, hence the subtraction.
	const float x2 = 1.0f - inWeight;
	float low = 0.0f;
	float high = 1.0f;
	for (int step = 0; step < BISECTION_STEPS; ++step) {
		const float middle = 0.5f * (low + high);
		if (CubicBezier(0.0f, x1, x2, 1.0f, middle) < s) {
			low = middle;
		} else {
			high = middle;
		}
	}
	const float u = 0.5f * (low + high);
	// A handle reaches weight * span along the time axis; times the slope, that gives its offset
	// in value.
	const float y1 = from.Value + outWeight * span * from.OutTangent;
	const float y2 = to.Value - inWeight * span * to.InTangent;
	return CubicBezier(from.Value, y1, y2, to.Value, u);
}

float Slope(float timeStart, float valueStart, float timeEnd, float valueEnd) {
	return timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
}
} // namespace

// Going through AddKey sorts unsorted input and drops later keys that repeat a time.
AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
	m_Keys.reserve(keys.size());
	for (const Keyframe& key : keys) {
		AddKey(key);
	}
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
	// Giving both ends the slope of the chord reduces the Hermite cubic to a straight line.
	const float slope = Slope(timeStart, valueStart, timeEnd, valueEnd);
	return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
	return AnimationCurve({{timeStart, value}, {timeEnd, value}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
	return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
	const auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.Time,
	                                 [](const Keyframe& existing, float time) { return existing.Time < time; });
	// Two keys at one time would make a zero-length segment, so the newcomer is refused with -1
	// and the stored key stays.
	if (at != m_Keys.end() && at->Time == key.Time) {
		return -1;
	}
	// Taken before the insert, which may invalidate the iterator.
	const auto index = at - m_Keys.begin();
	m_Keys.insert(at, key);
	return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
	if (index < 0 || index >= Length()) {
		return;
	}
	m_Keys.erase(m_Keys.begin() + index);
}

// Needs at least one key; Evaluate handles the empty curve beforehand.
float AnimationCurve::WrapTime(float time) const {
	const float first = m_Keys.front().Time;
	const float last = m_Keys.back().Time;
	const float span = last - first;
	const bool before = time < first;
	if ((!before && time <= last) || span <= 0.0f) {
		return std::clamp(time, first, last);
	}
	const CurveWrapMode mode = before ? m_PreWrapMode : m_PostWrapMode;
	if (mode == CurveWrapMode::Clamp) {
		return before ? first : last;
	}
	// fmod keeps the sign of its input, so times before the first key need a period added. With
	// keys from 0 to 2, looping -0.5 gives 1.5. Ping-pong uses a period of 4, so time 3 is
	// mirrored back to 1.
	float offset = std::fmod(time - first, mode == CurveWrapMode::Loop ? span : 2.0f * span);
	if (offset < 0.0f) {
		offset += mode == CurveWrapMode::Loop ? span : 2.0f * span;
	}
	if (mode == CurveWrapMode::PingPong && offset > span) {
		offset = 2.0f * span - offset;
	}
	return first + offset;
}

float AnimationCurve::Evaluate(float time) const {
	if (m_Keys.empty()) {
		return 0.0f;
	}
	if (m_Keys.size() == 1 || std::isnan(time)) {
		return m_Keys.front().Value;
	}
	time = WrapTime(time);
	// Finds the first key strictly later than time, so a time exactly on a key starts the segment
	// after it. WrapTime never returns less than the first key's time, which makes next - 1 valid;
	// the end is reached at the last key.
	const auto next =
	    std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Keyframe& key) { return t < key.Time; });
	if (next == m_Keys.end()) {
		return m_Keys.back().Value;
	}
	const Keyframe& from = *(next - 1);
	const Keyframe& to = *next;
	// An infinite tangent marks a step that holds the earlier value until the next key. This must
	// come before the interpolation, where infinity would turn into NaN.
	if (std::isinf(from.OutTangent) || std::isinf(to.InTangent)) {
		return from.Value;
	}
	const float s = (time - from.Time) / (to.Time - from.Time);
	if (HasOutWeight(from) || HasInWeight(to)) {
		return WeightedBezier(from, to, s);
	}
	return Hermite(from, to, s);
}
} // namespace Engine

#pragma once

#include <vector>

namespace Engine {
/// Which sides of a key use their weights; an unweighted side takes a third of the segment, as a plain Hermite does.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

/// One key of a curve. Tangents are slopes in value per second; an infinite out tangent holds the value to the next
/// key.
struct Keyframe {
	float Time = 0.0f;
	float Value = 0.0f;
	float InTangent = 0.0f;
	float OutTangent = 0.0f;
	float InWeight = 1.0f / 3.0f;
	float OutWeight = 1.0f / 3.0f;
	WeightedMode Weighted = WeightedMode::None;
};

/// How a curve continues before its first key and after its last one.
enum class CurveWrapMode { Clamp = 0, Loop = 1, PingPong = 2 };

/// A keyframed curve over time: Hermite segments, Bezier segments where a key is weighted.
class AnimationCurve {
public:
	AnimationCurve() = default;
	/// Keys in any order; a key at the time of an earlier one is dropped.
	explicit AnimationCurve(const std::vector<Keyframe>& keys);

	/// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
	[[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
	/// Two keys holding value from timeStart to timeEnd.
	[[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);
	/// Two keys with flat tangents: 3s^2 - 2s^3 between them, s the fraction of the time span.
	[[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

	/// The value at time (seconds); 0 without keys, the key's value with one key.
	[[nodiscard]] float Evaluate(float time) const;
	/// Inserts the key in time order and returns its index, or -1 when a key already sits at that time.
	int AddKey(const Keyframe& key);
	/// Removes the key at index; an index out of range changes nothing.
	void RemoveKey(int index);

	[[nodiscard]] const std::vector<Keyframe>& Keys() const { return m_Keys; }
	[[nodiscard]] int Length() const { return static_cast<int>(m_Keys.size()); }
	[[nodiscard]] CurveWrapMode PreWrapMode() const { return m_PreWrapMode; }
	[[nodiscard]] CurveWrapMode PostWrapMode() const { return m_PostWrapMode; }
	void SetPreWrapMode(CurveWrapMode mode) { m_PreWrapMode = mode; }
	void SetPostWrapMode(CurveWrapMode mode) { m_PostWrapMode = mode; }

private:
	[[nodiscard]] float WrapTime(float time) const;

	std::vector<Keyframe> m_Keys;
	CurveWrapMode m_PreWrapMode = CurveWrapMode::Clamp;
	CurveWrapMode m_PostWrapMode = CurveWrapMode::Clamp;
};
} // namespace Engine

#pragma once

#include "toolkit/tween_animators/ITweenAnimator.h"
#include "toolkit/tween_animators/TweenAnimatorSpace.h"

#include "engine/math/Vector3.h"
#include "engine/tween/PathTrack.h"

#include <map>
#include <vector>

namespace Tarvo::TweenAnimators {
/// Moves the object through its path's points, as offsets scaled by the amplitude from where it starts, and back to
/// that start; a UI rectangle moves its anchored position whatever the space.
class TweenAnimatorPath final : public ITweenAnimator {
public:
	/// Which path the points come from (stored as a 32-bit integer).
	enum class Path { Custom = 0, Infinite8Loop = 1 };

	/// The ready-made paths' points; Custom has no entry.
	static const std::map<Path, std::vector<Engine::Vector3>> PREFINED_PATHS;

	TweenAnimatorPath(TweenAnimatorSpace space, std::vector<Engine::Vector3> points, float amplitude, float duration,
	                  bool reversePath, Engine::PathType pathType);

	Engine::Tween Build(Engine::Transform& transform) override;
	void Reset(Engine::Transform& transform) override;

	/// The waypoints of the last build: one per point, then the start position.
	[[nodiscard]] const std::vector<Engine::Vector3>& Waypoints() const { return m_Waypoints; }

private:
	TweenAnimatorSpace m_Space;
	std::vector<Engine::Vector3> m_Points;
	float m_Amplitude;
	float m_Duration;
	bool m_ReversePath;
	Engine::PathType m_PathType;
	std::vector<Engine::Vector3> m_Waypoints;
	Engine::Vector3 m_StartPosition;
};
} // namespace Tarvo::TweenAnimators

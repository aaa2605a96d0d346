/*
 * Turns a list of offsets into waypoints around the object's current position and tweens along
 * them, ending where it began. Position is read and restored through TweenAnimatorTranslate, so
 * both strategies treat spaces and UI rectangles alike.
 */
#include "toolkit/tween_animators/TweenAnimatorPath.h"

#include "toolkit/tween_animators/TweenAnimatorTranslate.h"

#include "foundations/tween_helpers/TweenExtensions.h"

#include "engine/core/Transform.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::TweenAnimators {
namespace {
constexpr int PATH_RESOLUTION = 10;
} // namespace

// Offsets before scaling by the amplitude. The eighth point is the origin, so the object crosses
// its start halfway; the final return to it is added by Build.
const std::map<TweenAnimatorPath::Path, std::vector<Engine::Vector3>> TweenAnimatorPath::PREFINED_PATHS = {
    {Path::Infinite8Loop,
     {{-0.5f, -0.6f, 0.0f},
      {-1.0f, -1.0f, 0.0f},
      {-1.75f, -0.75f, 0.0f},
      {-2.0f, 0.0f, 0.0f},
      {-1.75f, 0.75f, 0.0f},
      {-1.0f, 1.0f, 0.0f},
      {-0.5f, 0.6f, 0.0f},
      {0.0f, 0.0f, 0.0f},
      {0.5f, -0.6f, 0.0f},
      {1.0f, -1.0f, 0.0f},
      {1.75f, -0.75f, 0.0f},
      {2.0f, 0.0f, 0.0f},
      {1.75f, 0.75f, 0.0f},
      {1.0f, 1.0f, 0.0f},
      {0.5f, 0.6f, 0.0f}}},
};

TweenAnimatorPath::TweenAnimatorPath(const TweenAnimatorSpace space, std::vector<Engine::Vector3> points,
                                     const float amplitude, const float duration, const bool reversePath,
                                     const Engine::PathType pathType)
    : m_Space(space), m_Points(std::move(points)), m_Amplitude(amplitude), m_Duration(duration),
      m_ReversePath(reversePath), m_PathType(pathType) {}

Engine::Tween TweenAnimatorPath::Build(Engine::Transform& transform) {
	m_StartPosition = TweenAnimatorTranslate::PositionOf(transform, m_Space);
	const std::size_t count = m_Points.size();
	// Every slot is filled with the start position, and the loop overwrites all but the last,
	// which closes the path. With no points, the start is the only waypoint.
	m_Waypoints.assign(count + 1, m_StartPosition);
	for (std::size_t i = 0; i < count; ++i) {
		// With start (1, 0, 0), amplitude 2 and point (0.5, -0.6, 0), the waypoint is (2, -1.2,
		// 0). Reversing three points reads indices 2, 1, 0.
		m_Waypoints[i] = m_StartPosition + m_Points[m_ReversePath ? count - 1 - i : i] * m_Amplitude;
	}
	if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform)) {
		return TweenHelpers::TweenExtensions::AnchorPath(*rect, m_Waypoints, m_Duration, m_PathType, PATH_RESOLUTION);
	}
	return m_Space == TweenAnimatorSpace::Global
	           ? Engine::Tweens::Path(transform, m_Waypoints, m_Duration, m_PathType, PATH_RESOLUTION)
	           : Engine::Tweens::LocalPath(transform, m_Waypoints, m_Duration, m_PathType, PATH_RESOLUTION);
}

void TweenAnimatorPath::Reset(Engine::Transform& transform) {
	TweenAnimatorTranslate::SetPositionOf(transform, m_Space, m_StartPosition);
}
} // namespace Tarvo::TweenAnimators

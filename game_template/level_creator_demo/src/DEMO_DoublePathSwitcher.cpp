/*
 * Picks a way by the character's sideways position and leaves the switching itself to the base
 * class. The paths passed in are ignored: the second or the third list is used instead. Both
 * comparisons are strict, so with the default band an x of exactly 1 or -1 switches nothing.
 */
#include "game_template/level_creator_demo/DEMO_DoublePathSwitcher.h"

#include "game_template/level_creator_demo/DEMO_Character.h"

#include "engine/core/CloneMap.h"

namespace Quennel::Demos {
void DEMO_DoublePathSwitcher::SwitchPath(const PathList& /*paths*/, Tarvo::Bezier::PathFollower& pathFollower) {
	const DEMO_Character* const character = pathFollower.GetComponent<DEMO_Character>();
	if (character == nullptr) {
		return;
	}
	const float x = character->CurrentXLocalPosition();
	if (x > m_MiddlePosition.y) {
		PathSwitcher::SwitchPath(SecondPaths(), pathFollower);
	} else if (x < m_MiddlePosition.x) {
		PathSwitcher::SwitchPath(m_ThirdPaths, pathFollower);
	}
}

void DEMO_DoublePathSwitcher::RemapReferences(const Engine::CloneMap& map) {
	PathSwitcher::RemapReferences(map);
	// The third paths are held by this class, so the base's call doesn't cover them.
	for (Engine::Handle<Tarvo::Bezier::BezierPath>& path : m_ThirdPaths) {
		map.Remap(path);
	}
}
} // namespace Quennel::Demos

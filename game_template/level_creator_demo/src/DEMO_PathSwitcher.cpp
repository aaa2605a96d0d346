/*
 * Passes the switch on to the base class only if the follower's object has a DEMO_Character whose
 * local body x is negative; exactly 0 doesn't switch.
 */
#include "game_template/level_creator_demo/DEMO_PathSwitcher.h"

#include "game_template/level_creator_demo/DEMO_Character.h"

namespace Quennel::Demos {
void DEMO_PathSwitcher::SwitchPath(const PathList& paths, Tarvo::Bezier::PathFollower& pathFollower) {
	const DEMO_Character* const character = pathFollower.GetComponent<DEMO_Character>();
	if (character != nullptr && character->CurrentXLocalPosition() < 0.0f) {
		PathSwitcher::SwitchPath(paths, pathFollower);
	}
}
} // namespace Quennel::Demos

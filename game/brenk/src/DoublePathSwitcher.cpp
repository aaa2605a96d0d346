/*
 * Lets the player's steering decide once whether the follower changes path. The first available
 * steering value fixes the choice in m_PathIsSelected and m_SelectedPathIndex, and later calls
 * reuse it.
 */
#include "game/brenk/DoublePathSwitcher.h"

namespace Mirrowick::Brenk {
void DoublePathSwitcher::FromJson(const Engine::Json& json, DoublePathSwitcher& switcher) {
	PathSwitcher::FromJson(json, switcher);
}

void DoublePathSwitcher::SwitchPath(const PathList& paths, Tarvo::Bezier::PathFollower& pathFollower) {
	if (!m_PathIsSelected) {
		const std::optional<float> steering = LateralInputDelta();
		// Without a steering value the choice stays open and the next call asks again.
		if (!steering.has_value()) {
			return;
		}
		// Negative steering selects 1, the switch; zero or positive selects 0, which leaves the
		// follower's path alone.
		SetSelectedPath(*steering < 0.0f ? 1 : 0);
	}
	if (m_SelectedPathIndex == 1) {
		PathSwitcher::SwitchPath(paths, pathFollower);
	}
}

void DoublePathSwitcher::SetSelectedPath(const int32_t index) {
	m_PathIsSelected = true;
	m_SelectedPathIndex = index;
}
} // namespace Mirrowick::Brenk

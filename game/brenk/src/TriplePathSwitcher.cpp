/*
 * Adds a third branch to the path switcher and lets steering choose among the three. The first
 * SwitchPath call that finds a steering value fixes the choice, and later calls reuse it; the base
 * class does the actual switching. Index 0 stands for staying on the current path.
 */
#include "game/brenk/TriplePathSwitcher.h"

#include "engine/core/CloneMap.h"

namespace Mirrowick::Brenk {
void TriplePathSwitcher::FromJson(const Engine::Json& json, TriplePathSwitcher& switcher) {
	PathSwitcher::FromJson(json, switcher);
	if (std::optional<std::vector<std::string>> names = ReadNames(json, "m_ThirdPaths")) {
		switcher.m_ThirdPathNames = std::move(names);
	}
	// Anything but an array of exactly two entries leaves the whole band as it was.
	if (const Engine::Json* const band = json.Find("m_MiddleLateralInputDelta");
	    band != nullptr && band->IsArray() && band->Size() == 2) {
		switcher.m_MiddleLateralInputDelta = {(*band)[0].AsFloat(), (*band)[1].AsFloat()};
	}
}

void TriplePathSwitcher::Start() {
	PathSwitcher::Start();
	if (m_ThirdPathNames.has_value()) {
		m_ThirdPaths = ResolveBrickPaths(*m_ThirdPathNames);
	}
}

void TriplePathSwitcher::SwitchPath(const PathList& /*paths*/, Tarvo::Bezier::PathFollower& pathFollower) {
	if (!m_PathIsSelected) {
		const std::optional<float> steering = LateralInputDelta();
		// Nothing is selected without a steering value, so the next call tries again.
		if (!steering.has_value()) {
			return;
		}
		// With a band of -0.2 to 0.2, steering of 0.5 selects 1, -0.5 selects 2, and 0.2 itself
		// still counts as the middle and selects 0.
		if (*steering > m_MiddleLateralInputDelta.y) {
			SetSelectedPath(1);
		} else if (*steering < m_MiddleLateralInputDelta.x) {
			SetSelectedPath(2);
		} else {
			SetSelectedPath(0);
		}
	}
	TakeSelectedBranch(pathFollower);
}

void TriplePathSwitcher::TakeSelectedBranch(Tarvo::Bezier::PathFollower& pathFollower) {
	if (m_SelectedPathIndex == 1) {
		PathSwitcher::SwitchPath(SecondPaths(), pathFollower);
	} else if (m_SelectedPathIndex == 2) {
		PathSwitcher::SwitchPath(m_ThirdPaths, pathFollower);
	}
}

void TriplePathSwitcher::SetSelectedPath(const int32_t index) {
	m_PathIsSelected = true;
	m_SelectedPathIndex = index;
}

void TriplePathSwitcher::RemapReferences(const Engine::CloneMap& map) {
	PathSwitcher::RemapReferences(map);
	// The paths are resolved handles once Start has run, so a copied tree must have them pointed
	// at its own paths.
	for (Engine::Handle<Tarvo::Bezier::BezierPath>& path : m_ThirdPaths) {
		map.Remap(path);
	}
}
} // namespace Mirrowick::Brenk

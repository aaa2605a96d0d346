#pragma once

#include "game/brenk/PathSwitcher.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <memory>

namespace Mirrowick::Brenk {
/// A fork of two branches decided once, by the steering at the first entry: below 0 (a drag to the left) takes the
/// second paths, 0 or more keeps the track.
class DoublePathSwitcher : public PathSwitcher {
public:
	/// As the game's switcher.
	static void FromJson(const Engine::Json& json, DoublePathSwitcher& switcher);

	/// Decides on the first call; later calls switch again only when the second branch was chosen.
	void SwitchPath(const PathList& paths, Tarvo::Bezier::PathFollower& pathFollower) override;
	/// Decided, with branch index (0 keeps the track, 1 the second paths).
	void SetSelectedPath(int32_t index);

	[[nodiscard]] bool PathIsSelected() const { return m_PathIsSelected; }
	[[nodiscard]] int32_t SelectedPathIndex() const { return m_SelectedPathIndex; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	bool m_PathIsSelected = false;
	int32_t m_SelectedPathIndex = 0;
};
} // namespace Mirrowick::Brenk

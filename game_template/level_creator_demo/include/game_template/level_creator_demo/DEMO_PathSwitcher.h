#pragma once

#include "game_template/track_bricks/PathSwitcher.h"

#include <memory>

namespace Quennel::Demos {
/// Switches only a character whose body is left of centre.
class DEMO_PathSwitcher : public Programming::ProceduralGeneration::PathSwitcher {
public:
	void SwitchPath(const PathList& paths, Tarvo::Bezier::PathFollower& pathFollower) override;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Quennel::Demos

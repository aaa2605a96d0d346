#pragma once

#include "game_template/track_bricks/PathSwitcher.h"

#include "engine/math/Vector2.h"

#include <memory>

namespace Quennel::Demos {
/// Three ways: a body right of the middle band takes the second paths, left of it the third, inside it neither.
class DEMO_DoublePathSwitcher : public Programming::ProceduralGeneration::PathSwitcher {
public:
	void SwitchPath(const PathList& paths, Tarvo::Bezier::PathFollower& pathFollower) override;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	PathList m_ThirdPaths;
	/// The middle band of the body's local x: x its left, y its right edge.
	Engine::Vector2 m_MiddlePosition{-1.0f, 1.0f};
};
} // namespace Quennel::Demos

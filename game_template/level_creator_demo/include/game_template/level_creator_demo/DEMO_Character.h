#pragma once

#include "game_template/track_bricks/LevelBuilder.h"

#include "toolkit/path_follower/PathFollower.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string_view>

namespace Quennel::Demos {
/// Runs the level's paths on its follower; Q and D shift its body sideways within the clamp.
class DEMO_Character : public Engine::Behaviour {
public:
	static constexpr std::string_view ANIMATOR_SPEED_NAME = "Speed";

	/// The follower takes the builder's paths and samples them.
	void SetPath();
	[[nodiscard]] Tarvo::Bezier::PathFollower* PathFollower() const { return m_PathFollower.Get(); }
	/// The body's local x; 0 without a body.
	[[nodiscard]] float CurrentXLocalPosition() const;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Programming::ProceduralGeneration::LevelBuilder> m_LevelBuilder;
	Engine::Handle<Tarvo::Bezier::PathFollower> m_PathFollower;
	Engine::Handle<Engine::Animator> m_Animator;
	float m_MaxAnimationFowardSpeed = 20.0f;
	Engine::Handle<Engine::Transform> m_Child;
	/// x the leftmost, y the rightmost local x of the body.
	Engine::Vector2 m_ClampPosition{-2.0f, 2.0f};
	float m_LateralSpeed = 5.0f;

protected:
	void Start() override;
	void Update() override;
	void LateUpdate() override;
};
} // namespace Quennel::Demos

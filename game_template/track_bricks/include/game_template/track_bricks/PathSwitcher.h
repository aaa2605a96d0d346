#pragma once

#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBuilder.h"

#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace Quennel::Programming::ProceduralGeneration {
/// A trigger zone on a brick: a path follower entering it runs on the second paths in place of the brick's own.
class PathSwitcher : public Engine::Behaviour {
public:
	using PathList = LevelBrick::PathList;

	/// The follower's chain with the brick's paths replaced by paths, through the builder found at the first frame.
	/// Without brick or builder it logs a warning and switches nothing; a chain without the brick's run throws
	/// std::out_of_range with the chain unchanged.
	virtual void SwitchPath(const PathList& paths, Tarvo::Bezier::PathFollower& pathFollower);
	/// Hands the follower a copy of paths and resamples its whole chain.
	virtual void SetPaths(const PathList& paths, Tarvo::Bezier::PathFollower& pathFollower);
	/// The follower on the collider's object or its parents, else on its attached body's object; null without.
	virtual Tarvo::Bezier::PathFollower* GetPathFollower(const Engine::Collider& collider);

	[[nodiscard]] bool Triggered() const { return m_Triggered; }
	[[nodiscard]] LevelBuilder* GetLevelBuilder() const { return m_LevelBuilder.Get(); }

	// Authoring.
	void SetLevelBrick(const Engine::Handle<LevelBrick>& brick) { m_LevelBrick = brick; }
	void SetSecondPaths(PathList paths) { m_SecondPaths = std::move(paths); }
	void SetTriggerOnce(bool triggerOnce) { m_TriggerOnce = triggerOnce; }
	void SetCollider(const Engine::Handle<Engine::Collider>& collider) { m_Collider = collider; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

protected:
	void Start() override;
	void OnTriggerEnter(Engine::Collider& other) override;

	[[nodiscard]] LevelBrick* GetLevelBrick() const { return m_LevelBrick.Get(); }
	[[nodiscard]] const PathList& SecondPaths() const { return m_SecondPaths; }

private:
	Engine::Handle<LevelBrick> m_LevelBrick;
	PathList m_SecondPaths;
	bool m_TriggerOnce = false;
	Engine::Handle<Engine::Collider> m_Collider;
	Engine::Handle<LevelBuilder> m_LevelBuilder;
	bool m_Triggered = false;
};
} // namespace Quennel::Programming::ProceduralGeneration

/*
 * Moves a path follower onto a brick's second paths when it enters the trigger. The contact leads
 * from the collider to its follower, then the brick's paths are exchanged for the second ones in a
 * copy of the follower's chain, and the result is handed back. The builder found in Start must be
 * there before a contact can switch anything.
 */
#include "game_template/track_bricks/PathSwitcher.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "foundations/core/Debug.h"

#include <stdexcept>

namespace Quennel::Programming::ProceduralGeneration {
using Tarvo::Bezier::PathFollower;

void PathSwitcher::Start() {
	m_LevelBuilder = Engine::Handle<LevelBuilder>(GetComponentInParent<LevelBuilder>());
}

void PathSwitcher::OnTriggerEnter(Engine::Collider& other) {
	if (m_TriggerOnce && m_Triggered) {
		return;
	}
	if (PathFollower* follower = GetPathFollower(other)) {
		// Set only once a follower is found; other colliders do not use up the trigger.
		m_Triggered = true;
		// A contact callback must not throw: a chain without this brick's run (a repeated entry) keeps its paths.
		try {
			SwitchPath(m_SecondPaths, *follower);
		} catch (const std::out_of_range&) {
			Debug::LogWarningCat("[PathSwitcher] ", name(), ": the follower's chain does not hold the brick's paths");
		}
	}
	if (m_TriggerOnce) {
		if (Engine::Collider* collider = m_Collider.Get()) {
			collider->SetEnabled(false);
		}
	}
}

void PathSwitcher::SwitchPath(const PathList& paths, PathFollower& pathFollower) {
	const LevelBrick* brick = m_LevelBrick.Get();
	LevelBuilder* builder = m_LevelBuilder.Get();
	if (brick == nullptr || builder == nullptr) {
		Debug::LogWarningCat("[PathSwitcher] ", name(), ": no level brick or no level builder, nothing switched");
		return;
	}
	// Work on a copy: if the exchange throws, the follower still has its own chain untouched.
	PathList chain = pathFollower.Paths();
	SetPaths(LevelBuilder::SwitchPath(chain, brick->Paths(), paths), pathFollower);
}

void PathSwitcher::SetPaths(const PathList& paths, PathFollower& pathFollower) {
	pathFollower.SetPaths(paths, true);
}

// Tries the parent lookup from the collider first, then the object of the attached rigidbody.
// Returns null when neither has a follower.
PathFollower* PathSwitcher::GetPathFollower(const Engine::Collider& collider) {
	if (PathFollower* follower = collider.GetComponentInParent<PathFollower>()) {
		return follower;
	}
	const Engine::Rigidbody* body = collider.attachedRigidbody();
	return body != nullptr ? body->GetComponent<PathFollower>() : nullptr;
}

// m_LevelBuilder is left out because Start looks it up through the parents.
void PathSwitcher::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_LevelBrick);
	for (Engine::Handle<Tarvo::Bezier::BezierPath>& path : m_SecondPaths) {
		map.Remap(path);
	}
	map.Remap(m_Collider);
}
} // namespace Quennel::Programming::ProceduralGeneration

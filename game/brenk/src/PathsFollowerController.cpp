/*
 * Keeps a list of path followers found by name below its own object and starts them together on
 * request. Names are resolved during loading, so the child objects must already exist by then.
 * Handles that no longer resolve are passed over when starting.
 */
#include "game/brenk/PathsFollowerController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
using Tarvo::Bezier::PathFollower;

void PathsFollowerController::FromJson(const Engine::Json& json, PathsFollowerController& controller) {
	const Engine::Json* const names = json.Find("m_PathFollowers");
	if (names == nullptr) {
		return;
	}
	// Clearing first makes the authored list replace the old one. Without the key, the method has
	// already returned and the old list stays.
	controller.m_PathFollowers.clear();
	for (const Engine::Json& name : names->Elements()) {
		const Engine::Transform* const found = controller.transform().Find(name.AsString());
		PathFollower* const follower = found != nullptr ? found->GetComponent<PathFollower>() : nullptr;
		if (follower == nullptr) {
			Debug::LogWarningCat("[PathsFollowerController] No path follower on \"", name.AsString(), "\" under ",
			                     controller.name(), ", left out");
			continue;
		}
		controller.m_PathFollowers.emplace_back(follower);
	}
}

void PathsFollowerController::ActivePathFollowers() {
	for (const Engine::Handle<PathFollower>& handle : m_PathFollowers) {
		if (PathFollower* const follower = handle.Get()) {
			// Initialization comes before Active for each follower, and both run again on every
			// call.
			follower->Initialization();
			follower->Active();
		}
	}
}

void PathsFollowerController::RemapReferences(const Engine::CloneMap& map) {
	for (Engine::Handle<PathFollower>& follower : m_PathFollowers) {
		map.Remap(follower);
	}
}
} // namespace Mirrowick::Brenk

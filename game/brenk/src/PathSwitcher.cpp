/*
 * Lets a switch on a track brick move the whole train onto other paths. Loading keeps the second
 * paths as names, and Start resolves them against the brick the switch belongs to. The remaining
 * methods answer the base class's questions from the current train: its lateral input, its lead
 * follower and where new paths go.
 */
#include "game/brenk/PathSwitcher.h"

#include "TrackListening.h"

#include "game/brenk/TrackTrain.h"

#include "engine/core/Transform.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
using Quennel::Programming::ProceduralGeneration::LevelBrick;
using Tarvo::Bezier::BezierPath;
using Tarvo::Bezier::PathFollower;

void PathSwitcher::FromJson(const Engine::Json& json, PathSwitcher& switcher) {
	switcher.m_FindAround = true;
	switcher.SetTriggerOnce(json.GetBool("m_TriggerOnce", false));
	// A missing or non-array key leaves the names unset, and Start then keeps the second paths as
	// they are. An empty array counts as set and makes Start store an empty list.
	if (std::optional<std::vector<std::string>> names = ReadNames(json, "m_SecondPaths")) {
		switcher.m_SecondPathNames = std::move(names);
	}
}

std::optional<std::vector<std::string>> PathSwitcher::ReadNames(const Engine::Json& json, const std::string_view key) {
	const Engine::Json* const names = json.Find(key);
	if (names == nullptr || !names->IsArray()) {
		return std::nullopt;
	}
	std::vector<std::string> read;
	for (const Engine::Json& name : names->Elements()) {
		read.push_back(name.AsString());
	}
	return read;
}

void PathSwitcher::Start() {
	Quennel::Programming::ProceduralGeneration::PathSwitcher::Start();
	if (m_FindAround) {
		// A brick set beforehand is kept, while the collider is looked up afresh. The brick must
		// be known before the names below are resolved, since they are searched under its
		// transform.
		if (GetLevelBrick() == nullptr) {
			SetLevelBrick(Engine::Handle<LevelBrick>(GetComponentInParent<LevelBrick>()));
		}
		SetCollider(Engine::Handle<Engine::Collider>(GetComponent<Engine::Collider>()));
	}
	if (m_SecondPathNames.has_value()) {
		SetSecondPaths(ResolveBrickPaths(*m_SecondPathNames));
	}
}

PathSwitcher::PathList PathSwitcher::ResolveBrickPaths(const std::vector<std::string>& names) const {
	PathList paths;
	const LevelBrick* const brick = GetLevelBrick();
	for (const std::string& name : names) {
		const Engine::Transform* const found = brick != nullptr ? brick->transform().Find(name) : nullptr;
		BezierPath* const path = found != nullptr ? found->GetComponent<BezierPath>() : nullptr;
		// A name that fails is skipped, so later paths move up: if the second of three is missing,
		// the third ends at index 1.
		if (path == nullptr) {
			Debug::LogWarningCat("[PathSwitcher] ", this->name(), ": no path \"", name, "\" on its brick, left out");
			continue;
		}
		paths.emplace_back(path);
	}
	return paths;
}

std::optional<float> PathSwitcher::LateralInputDelta() const {
	const TrackTrain::Train* const train = TrackTrain::Current();
	if (train == nullptr) {
		Debug::LogWarningCat("[PathSwitcher] ", name(), " has no train to steer it, nothing switched");
		return std::nullopt;
	}
	return train->LateralInputDelta();
}

// The follower argument is ignored because the switch applies to all wagons, not just the one that
// reached it.
void PathSwitcher::SetPaths(const PathList& paths, PathFollower& /*pathFollower*/) {
	if (TrackTrain::Train* const train = TrackTrain::Current()) {
		train->SetWagonsPaths(paths, true);
	}
}

PathFollower* PathSwitcher::GetPathFollower(const Engine::Collider& /*collider*/) {
	PathFollower* const lead = Track::LeadFollower();
	if (lead == nullptr) {
		Debug::LogWarningCat("[PathSwitcher] ", name(), " reached by an empty train, nothing switched");
	}
	return lead;
}
} // namespace Mirrowick::Brenk

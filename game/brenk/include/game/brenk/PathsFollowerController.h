#pragma once

#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>
#include <vector>

namespace Mirrowick::Brenk {
/// Starts a set of path followers together.
class PathsFollowerController : public Engine::Behaviour {
public:
	/// Reads "m_PathFollowers": names of objects under this one, each carrying a follower; a name that finds no
	/// follower is left out with a warning.
	static void FromJson(const Engine::Json& json, PathsFollowerController& controller);

	/// Each follower in array order samples its chain and then moves; destroyed ones are skipped.
	void ActivePathFollowers();

	std::vector<Engine::Handle<Tarvo::Bezier::PathFollower>> m_PathFollowers;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;
};
} // namespace Mirrowick::Brenk

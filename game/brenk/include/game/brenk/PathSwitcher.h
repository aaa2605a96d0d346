#pragma once

#include "game_template/track_bricks/PathSwitcher.h"

#include "engine/json/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mirrowick::Brenk {
/// The game's switcher: whatever entered its zone, the lead wagon's follower is switched, and the whole train takes
/// the switched chain.
class PathSwitcher : public Quennel::Programming::ProceduralGeneration::PathSwitcher {
public:
	/// Reads "m_TriggerOnce" and "m_SecondPaths" (names of path objects below the switcher's brick). The brick is
	/// the nearest one among the switcher's parents and the collider the one on its object.
	static void FromJson(const Engine::Json& json, PathSwitcher& switcher);

	/// Every wagon's follower takes a copy of paths and resamples its chain; nothing without a train.
	void SetPaths(const PathList& paths, Tarvo::Bezier::PathFollower& pathFollower) override;
	/// The lead wagon's follower whatever collider entered; null, with a warning, on an empty train.
	Tarvo::Bezier::PathFollower* GetPathFollower(const Engine::Collider& collider) override;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Start() override;

	/// The authored names of a member, or none when it is missing.
	[[nodiscard]] static std::optional<std::vector<std::string>> ReadNames(const Engine::Json& json,
	                                                                       std::string_view key);
	/// The authored path names below the brick found at the first frame, as paths; unknown names left out.
	[[nodiscard]] PathList ResolveBrickPaths(const std::vector<std::string>& names) const;
	/// The steering value, or none, with a warning, without a train.
	[[nodiscard]] std::optional<float> LateralInputDelta() const;

private:
	std::optional<std::vector<std::string>> m_SecondPathNames;
	// Read from an authored tree: the brick and collider are found around the switcher at its first frame.
	bool m_FindAround = false;
};
} // namespace Mirrowick::Brenk

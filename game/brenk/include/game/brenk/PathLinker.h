#pragma once

#include "game_template/track_bricks/LevelBuilder.h"

#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirrowick::Brenk {
/// Authoring holder: hands a builder's gathered rail chain to listed path followers.
class PathLinker : public Engine::Behaviour {
public:
	/// Reads the authored fields; "m_LevelBuilder" and "m_PathFollowers" name objects under this one.
	static void FromJson(const Engine::Json& json, PathLinker& linker);

	/// Every listed follower takes the builder's chain, sampled at once, in list order; nothing without a builder.
	void SetPath();

	[[nodiscard]] const std::vector<Engine::Handle<Tarvo::Bezier::PathFollower>>& PathFollowers() const {
		return m_PathFollowers;
	}

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Quennel::Programming::ProceduralGeneration::LevelBuilder> m_LevelBuilder;
	std::vector<Engine::Handle<Tarvo::Bezier::PathFollower>> m_PathFollowers;

private:
	void ResolveAuthoredReferences();

	std::string m_LevelBuilderName;
	std::vector<std::string> m_PathFollowerNames;
};
} // namespace Mirrowick::Brenk

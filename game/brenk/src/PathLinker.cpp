/*
 * Gives a set of path followers the paths of one level builder. Loading stores only names; SetPath
 * first turns them into handles, then passes the builder's paths to each follower whose handle
 * still resolves. RemapReferences touches the handles alone, not names still waiting to be
 * resolved.
 */
#include "game/brenk/PathLinker.h"

#include "AuthoredFields.h"

#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
void PathLinker::FromJson(const Engine::Json& json, PathLinker& linker) {
	AuthoredFields::ReadString(json, "m_LevelBuilder", linker.m_LevelBuilderName);
	AuthoredFields::ReadStringList(json, "m_PathFollowers", linker.m_PathFollowerNames);
}

void PathLinker::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_LevelBuilder);
	for (Engine::Handle<Tarvo::Bezier::PathFollower>& follower : m_PathFollowers) {
		map.Remap(follower);
	}
}

void PathLinker::ResolveAuthoredReferences() {
	// A builder already linked wins over the name. The name is kept, so a failed lookup is tried
	// again on the next call.
	if (!m_LevelBuilder && !m_LevelBuilderName.empty()) {
		m_LevelBuilder = AuthoredFields::FindComponent<Quennel::Programming::ProceduralGeneration::LevelBuilder>(
		    *this, m_LevelBuilderName);
	}
	for (const std::string& name : m_PathFollowerNames) {
		if (auto* const follower = AuthoredFields::FindComponent<Tarvo::Bezier::PathFollower>(*this, name)) {
			m_PathFollowers.emplace_back(follower);
		}
	}
	// Follower names are used once: without this clear, a second SetPath would append the same
	// followers again.
	m_PathFollowerNames.clear();
}

void PathLinker::SetPath() {
	ResolveAuthoredReferences();
	Quennel::Programming::ProceduralGeneration::LevelBuilder* const builder = m_LevelBuilder.Get();
	if (builder == nullptr) {
		Debug::LogWarning("[PathLinker] No level builder; no follower changed");
		return;
	}
	for (const Engine::Handle<Tarvo::Bezier::PathFollower>& handle : m_PathFollowers) {
		if (Tarvo::Bezier::PathFollower* const follower = handle.Get()) {
			follower->SetPaths(builder->Paths(), true);
		}
	}
}
} // namespace Mirrowick::Brenk

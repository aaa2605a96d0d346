/*
 * When the end of the level is reached, the linked builder's paths go to the current TrainLink as
 * a wagon path; without a live builder nothing is sent. Loading and remapping let the EndLevel
 * base do its part first, then handle the builder link.
 */
#include "game/brenk/PathReBuilder.h"

#include "AuthoredLinks.h"

#include "game/brenk/TrainLink.h"

#include "engine/core/CloneMap.h"

namespace Mirrowick::Brenk {
void PathReBuilder::FromJson(const Engine::Json& json, PathReBuilder& component) {
	EndLevel::FromJson(json, component);
	AuthoredLinks::Link(json, "m_LevelBuilder", component, component.m_LevelBuilder);
}

void PathReBuilder::CopyPathFromLevelBuilder() {
	if (LevelBuilder* const builder = m_LevelBuilder.Get()) {
		TrainLink::Current().AddWagonPath(builder->Paths());
	}
}

void PathReBuilder::RemapReferences(const Engine::CloneMap& map) {
	EndLevel::RemapReferences(map);
	map.Remap(m_LevelBuilder);
}

void PathReBuilder::EndLevelReached() {
	CopyPathFromLevelBuilder();
}
} // namespace Mirrowick::Brenk

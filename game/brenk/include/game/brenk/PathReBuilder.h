#pragma once

#include "game/brenk/EndLevel.h"

#include "game_template/track_bricks/LevelBuilder.h"

#include "engine/core/Handle.h"

namespace Mirrowick::Brenk {
/// A trigger ahead of a run-out pattern: the pattern builder's paths are appended to every wagon's chain.
class PathReBuilder : public EndLevel {
public:
	using LevelBuilder = Quennel::Programming::ProceduralGeneration::LevelBuilder;

	Engine::Handle<LevelBuilder> m_LevelBuilder;

	/// The end trigger's fields and "m_LevelBuilder", the path of the pattern builder below this object.
	static void FromJson(const Engine::Json& json, PathReBuilder& component);

	/// The builder's paths appended to the train; nothing without a train or a builder.
	void CopyPathFromLevelBuilder();

	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void EndLevelReached() override;
};
} // namespace Mirrowick::Brenk

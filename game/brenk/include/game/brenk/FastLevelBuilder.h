#pragma once

#include "game/brenk/BuildingPlacer.h"
#include "game/brenk/PathLinker.h"

#include "game_template/track_bricks/LevelBuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>

namespace Mirrowick::Brenk {
/// Authoring holder grouping a level's builder, path linker and building placer.
class FastLevelBuilder : public Engine::Behaviour {
public:
	/// Reads the authored fields; each names an object under this one ("" for itself).
	static void FromJson(const Engine::Json& json, FastLevelBuilder& holder);

	/// Null when not authored or gone.
	[[nodiscard]] Quennel::Programming::ProceduralGeneration::LevelBuilder* LevelBuilder();
	[[nodiscard]] Mirrowick::Brenk::PathLinker* PathLinker();
	[[nodiscard]] Mirrowick::Brenk::BuildingPlacer* BuildingPlacer();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Quennel::Programming::ProceduralGeneration::LevelBuilder> m_LevelBuilder;
	Engine::Handle<Mirrowick::Brenk::PathLinker> m_PathLinker;
	Engine::Handle<Mirrowick::Brenk::BuildingPlacer> m_BuildingPlacer;

private:
	std::string m_LevelBuilderName;
	std::string m_PathLinkerName;
	std::string m_BuildingPlacerName;
};
} // namespace Mirrowick::Brenk

#pragma once

#include "game/brenk/BuildingPlacer.h"

#include "game_template/track_bricks/LevelBuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>

namespace Mirrowick::Brenk {
/// The root of a level: the references every other part of the game reaches the level's pieces by.
class LevelInfo_Brenk : public Engine::Behaviour {
public:
	/// Reads the references as paths of child names below the level's root ("" for the root itself).
	static void FromJson(const Engine::Json& json, LevelInfo_Brenk& info);
	/// Points every reference still unset at the object its authored path names; call once the tree is complete.
	void ResolveReferences();

	Engine::Handle<Quennel::Programming::ProceduralGeneration::LevelBuilder> LevelBuilder;
	Engine::Handle<Engine::Transform> StartPoint;
	Engine::Handle<Engine::Transform> EndPoint;
	/// Where the rail meshes built while playing are placed.
	Engine::Handle<Engine::Transform> PathMesh;
	/// The level's scenery placer.
	Engine::Handle<Mirrowick::Brenk::BuildingPlacer> BuildingPlacer;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

private:
	std::string m_LevelBuilderPath;
	std::string m_StartPointPath;
	std::string m_EndPointPath;
	std::string m_PathMeshPath;
	std::string m_BuildingPlacerPath;
};
} // namespace Mirrowick::Brenk

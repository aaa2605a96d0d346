#pragma once

#include "game_template/track_bricks/LevelBuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <memory>

namespace Quennel::Programming::ProceduralGeneration {
/// The root of a template level: the references to its builder and its marked points.
class LevelInfo : public Engine::Behaviour {
public:
	Engine::Handle<ProceduralGeneration::LevelBuilder> LevelBuilder;
	Engine::Handle<Engine::Transform> StartPoint;
	Engine::Handle<Engine::Transform> EndPoint;
	Engine::Handle<Engine::Transform> PathMesh;
	Engine::Handle<Engine::Transform> RailLinker;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;
};
} // namespace Quennel::Programming::ProceduralGeneration

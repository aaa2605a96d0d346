#include "game/brenk/AuthoredTypes.h"
#include "game/brenk/LevelInfo_Brenk.h"
#include "game/brenk/ProceduralLevelCreator.h"

#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBuilder.h"
#include "game_template/track_bricks/TrackBrickTypes.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/testing/TestLoop.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
using Mirrowick::Brenk::LevelInfo_Brenk;
using Mirrowick::Brenk::ProceduralLevelCreator;
using Quennel::Programming::ProceduralGeneration::LevelBrick;
using Quennel::Programming::ProceduralGeneration::LevelBrickType;
using Quennel::Programming::ProceduralGeneration::LevelBuilder;
using Quennel::Programming::ProceduralGeneration::TrackBrickTypes;

constexpr const char* TEMPLATE_LEVEL = "Bench_Level";
// The train follower's default sample spacing and the level manager's resolution.
constexpr float POINT_SPACE = 0.5f;
constexpr float RESOLUTION = 20.0f;

LevelBrickType TypeOf(const std::string& model) {
	Engine::SceneObject* const copy = Engine::Object::Instantiate(model);
	const LevelBrickType type = copy->GetComponent<LevelBrick>()->GetLevelBrickType();
	Engine::Object::DestroyImmediate(copy);
	return type;
}

/// The content's brick models as a catalogue, and a template level of every model but the key brick, start first
/// and end last: the largest level the content's bricks make. The game's component types are registered, so each
/// brick is built whole, rails and their meshes included.
void AuthorFromContent(ProceduralLevelCreator& creator) {
	Mirrowick::Brenk::RegisterAuthoredTypes();
	TrackBrickTypes::Register();
	std::vector<ProceduralLevelCreator::BrickData> catalogue;
	std::vector<std::string> middle;
	std::string start;
	std::string end;
	for (const std::string& model : TrackBrickTypes::BrickModelNames()) {
		const LevelBrickType type = TypeOf(model);
		if (type == LevelBrickType::Start) {
			start = model;
		} else if (type == LevelBrickType::End) {
			end = model;
		} else if (type != LevelBrickType::Key) {
			middle.push_back(model);
		}
		bool listed = false;
		for (ProceduralLevelCreator::BrickData& entry : catalogue) {
			if (entry.m_Type == type) {
				entry.m_Bricks.push_back(model);
				listed = true;
			}
		}
		if (!listed) {
			catalogue.push_back({type, {model}});
		}
	}
	std::vector<std::string> bricks{start};
	bricks.insert(bricks.end(), middle.begin(), middle.end());
	bricks.push_back(end);
	Engine::Templates::Register(TEMPLATE_LEVEL, [bricks]() -> Engine::SceneObject& {
		Engine::SceneObject& root = Engine::SceneObject::Create("Level");
		LevelInfo_Brenk& info = root.AddComponent<LevelInfo_Brenk>();
		Engine::SceneObject& builderObject = Engine::SceneObject::Create("Builder");
		builderObject.transform().SetParent(&root.transform(), false);
		LevelBuilder& builder = builderObject.AddComponent<LevelBuilder>();
		for (const std::string& model : bricks) {
			Engine::SceneObject* const brick = Engine::Object::Instantiate(model, &builderObject.transform());
			builder.InsertLevelBrick(Engine::Handle<LevelBrick>(brick->GetComponent<LevelBrick>()),
			                         static_cast<int>(builder.LevelBricks().size()));
		}
		info.LevelBuilder = Engine::Handle<LevelBuilder>(&builder);
		return root;
	});
	creator.SetBricksData(std::move(catalogue));
	creator.SetLevels({TEMPLATE_LEVEL});
}

// One procedural level made and destroyed (copy, replacements, variations, counts, placement, path chain), with
// range(0) == 1 also the even sampling of every rail the level manager asks next; the difference is the sampling's
// share. Target: <= 5 ms for the whole.
void ProceduralLevelOfEveryContentBrick(benchmark::State& state) {
	Engine::Testing::TestLoop loop{0.02f};
	ProceduralLevelCreator& creator = Engine::SceneObject::Create("Creator").AddComponent<ProceduralLevelCreator>();
	Engine::Transform& parent = Engine::SceneObject::Create("Levels").transform();
	AuthorFromContent(creator);
	const bool sample = state.range(0) == 1;
	uint32_t seed = 0;
	std::size_t bricks = 0;
	std::size_t samples = 0;
	for (auto _ : state) {
		creator.SetSeed(seed++);
		LevelInfo_Brenk* const level = creator.CreateNewLevel(&parent);
		LevelBuilder& builder = *level->LevelBuilder.Get();
		bricks = builder.LevelBricks().size();
		if (sample) {
			samples = 0;
			for (const Engine::Handle<Tarvo::Bezier::BezierPath>& path : builder.Paths()) {
				samples += path.Get()->CalculateEvenlySpacedPoints(POINT_SPACE, RESOLUTION)->Points.size();
			}
		}
		Engine::Object::DestroyImmediate(&level->sceneObject());
		// The replaced bricks go at the end of the frame.
		loop.Step();
	}
	state.counters["bricks"] = static_cast<double>(bricks);
	state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(ProceduralLevelOfEveryContentBrick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

/*
 * Makes track content buildable from authored data: it registers the component types by name, then
 * a template for each model in the brick list. Registration has to run before a model is built by
 * its name.
 */
#include "game_template/track_bricks/TrackBrickTypes.h"

#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBuilder.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/resources/AuthoredObjects.h"
#include "engine/resources/Resources.h"
#include "foundations/core/Debug.h"

#include <optional>

namespace Quennel::Programming::ProceduralGeneration {
namespace {
constexpr const char* BRICKS_FOLDER = "Bricks/";
} // namespace

void TrackBrickTypes::Register() {
	Engine::AuthoredObjects::RegisterComponent<LevelBrick>("LevelBrick");
	Engine::AuthoredObjects::RegisterComponent<LevelBuilder>("LevelBuilder");
	Engine::AuthoredObjects::RegisterComponent<Tarvo::Bezier::BezierPath>("BezierPath");
	for (const std::string& name : BrickModelNames()) {
		// The model "Brick_Turn90_Right" gets the resource "Bricks/Brick_Turn90_Right".
		Engine::AuthoredObjects::RegisterTemplate(name, BRICKS_FOLDER + name);
	}
}

std::vector<std::string> TrackBrickTypes::BrickModelNames() {
	const std::optional<Engine::Json> list = Engine::Resources::LoadJson(BRICK_MODELS_RESOURCE);
	// This points into the loaded list, which has to stay alive until the names are copied out.
	const Engine::Json* const models = list.has_value() ? list->Find("models") : nullptr;
	if (models == nullptr || !models->IsArray()) {
		Debug::LogWarningCat("[TrackBrickTypes] ", BRICK_MODELS_RESOURCE, " lists no brick models");
		return {};
	}
	std::vector<std::string> names;
	for (const Engine::Json& model : models->Elements()) {
		// Entries that are not strings, or are empty, are skipped without a warning; the others
		// keep their order.
		if (model.IsString() && !model.AsString().empty()) {
			names.push_back(model.AsString());
		}
	}
	return names;
}
} // namespace Quennel::Programming::ProceduralGeneration

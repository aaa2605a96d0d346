/*
 * Registers the track brick types, the engine component readers and then the named content
 * templates listed in a JSON resource. A list that cannot be used costs only the templates; the
 * two earlier registrations stand.
 */
#include "game/brenk/ContentTypes.h"

#include "EngineComponentReaders.h"

#include "game_template/track_bricks/TrackBrickTypes.h"

#include "engine/resources/AuthoredObjects.h"
#include "engine/resources/Resources.h"
#include "foundations/core/Debug.h"

#include <optional>

namespace Mirrowick::Brenk {
void RegisterContentTypes() {
	Quennel::Programming::ProceduralGeneration::TrackBrickTypes::Register();
	RegisterEngineComponentReaders();
	const std::optional<Engine::Json> list = Engine::Resources::LoadJson(CONTENT_TEMPLATES_RESOURCE);
	// A failed load and a missing "templates" entry both become null, so one check covers them.
	const Engine::Json* const templates = list.has_value() ? list->Find("templates") : nullptr;
	if (templates == nullptr || !templates->IsObject()) {
		Debug::LogWarningCat("[Content] The template list ", CONTENT_TEMPLATES_RESOURCE,
		                     " does not load; no content template is registered");
		return;
	}
	for (const auto& [name, resource] : templates->Items()) {
		Engine::AuthoredObjects::RegisterTemplate(name, resource.AsString());
	}
}
} // namespace Mirrowick::Brenk

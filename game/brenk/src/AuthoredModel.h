#pragma once

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/resources/AuthoredObjects.h"

#include <string>

namespace Mirrowick::Brenk::Detail {
/// A copy of the model under parent: a registered template, or else the JSON resource of that name (registered as
/// a template on first use). Null, with the engine's error or the resource's warning, when neither places anything.
inline Engine::SceneObject* InstantiateAuthoredModel(const std::string& model, Engine::Transform* parent) {
	if (!Engine::Templates::Contains(model)) {
		Engine::AuthoredObjects::RegisterTemplate(model, model);
	}
	return Engine::Object::Instantiate(model, parent);
}
} // namespace Mirrowick::Brenk::Detail

#pragma once

#include "engine/core/Fwd.h"

#include <string_view>

namespace Engine {
/// Read-only models of registered templates, for reading a template's components without placing it. Each is built
/// once by its template's factory, on first use, and kept outside every scene: inactive, never woken, never found by
/// lookups (inactive ones included), untouched by scene loads. Object::Instantiate of a prototype copies it as it
/// would any object; the copy is active when the template's root is.
class Prototypes {
public:
	/// The root of the template's prototype, built now when there is none yet; nullptr, with the error of
	/// Object::Instantiate logged, when no such template is registered.
	[[nodiscard]] static const SceneObject* Get(std::string_view templateName);
};
} // namespace Engine

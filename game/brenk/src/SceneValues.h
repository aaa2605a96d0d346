#pragma once

#include <string_view>

namespace Mirrowick::Brenk::Detail {
/// The scene's authored values: each section of the JSON resource is read into the scene's component of the
/// section's name (active or not) through that type's registered reader. A section naming nothing in the scene, or
/// not an object, is skipped with a warning; a resource that does not load leaves every default, with a warning.
void ApplySceneValues(std::string_view resource);
} // namespace Mirrowick::Brenk::Detail

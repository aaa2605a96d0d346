/*
 * Switches the whole scene object active or inactive, not one component.
 */
#include "devtools/cheat_menu/CheatHider_SceneObject.h"

namespace Tarvo::Cheats {
void CheatHider_SceneObject::Apply(const bool enable) {
	sceneObject().SetActive(enable);
}
} // namespace Tarvo::Cheats

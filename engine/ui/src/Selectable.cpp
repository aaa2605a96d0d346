/*
 * Accepts input only while the control's own flag, its active state and enclosing groups agree.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/UIGroup.h"

namespace Engine {
bool Selectable::IsInteractable() const {
	return m_Interactable && isActiveAndEnabled() && UIGroup::EffectAt(transform()).Interactable;
}
} // namespace Engine

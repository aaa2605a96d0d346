#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {
bool Selectable::IsInteractable() const {
	return m_Interactable && isActiveAndEnabled() && CanvasGroup::EffectAt(transform()).Interactable;
}
}

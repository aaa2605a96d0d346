#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
/// The part every UI control shares: whether a pointer may operate it.
class Selectable : public Behaviour {
public:
	[[nodiscard]] bool interactable() const { return m_Interactable; }
	void SetInteractable(const bool interactable) { m_Interactable = interactable; }
	/// Interactable itself, active and enabled, and allowed by every canvas group above.
	[[nodiscard]] bool IsInteractable() const;

private:
	bool m_Interactable = true;
};
} // namespace Engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGroup.h"

#include <vector>

namespace Tarvo::Widgets {
/// The device's back key clicks the button on its object while the button is interactable, its UI group (if any)
/// is interactable and every canvas on or above it is active and enabled.
class AndroidBackButton : public Engine::Behaviour {
public:
	/// Every canvas found when created is active and enabled; true when there is none.
	[[nodiscard]] bool CanvasIsActive() const;
	/// Raises the button's click event (its listeners run; no pressed look).
	void Action();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void Update() override;

private:
	Engine::Handle<Engine::Button> m_ButtonToClick;
	Engine::Handle<Engine::UIGroup> m_CanvasGroup;
	std::vector<Engine::Handle<Engine::Canvas>> m_Canvases;
};
} // namespace Tarvo::Widgets

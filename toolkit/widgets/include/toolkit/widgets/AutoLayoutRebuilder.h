#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Tarvo::Widgets {
/// Lays its rectangle's subtree out again every frame. Needs a RectTransform on its object.
class AutoLayoutRebuilder : public Engine::Behaviour {
public:
	/// One more rebuild at the end of this frame.
	void RebuildLayout();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Update() override;

private:
	Engine::Routine RebuildAtEndOfFrame();
};
} // namespace Tarvo::Widgets

#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace Quennel::UI::WidgetsButton {
/// Forces an immediate layout rebuild of its own rectangle once per frame.
class AutoLayoutRebuilder : public Engine::Behaviour {
public:
	/// Rebuilds once more at the end of this frame.
	void RebuildLayout();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Update() override { Rebuild(); }

private:
	void Rebuild() const;
	Engine::Routine RebuildAtEndOfFrame();
};
} // namespace Quennel::UI::WidgetsButton

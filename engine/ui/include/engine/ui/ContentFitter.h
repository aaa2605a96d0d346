#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
/// Resizes its rectangle to what its layout group, layout element or label (in that order) prefers, every
/// LateUpdate while enabled. A label prefers its unwrapped width and the height it takes wrapped at its width.
class ContentFitter : public Behaviour {
public:
	enum class FitMode { Unconstrained = 0, PreferredSize = 2 };
	FitMode horizontalFit = FitMode::Unconstrained;
	FitMode verticalFit = FitMode::Unconstrained;

	void SetLayout();

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void LateUpdate() override { SetLayout(); }
};
} // namespace Engine

#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
/// Resizes its rectangle to what its layout group (or layout element) prefers, every LateUpdate while enabled.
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

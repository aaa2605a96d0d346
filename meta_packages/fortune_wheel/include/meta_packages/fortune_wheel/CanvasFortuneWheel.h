#pragma once

#include "meta_packages/template_core/BaseCanvas.h"

#include "engine/core/Handle.h"

#include <memory>

namespace Tarvo::TweenAnimators {
class TweenAnimator;
}

namespace Tarvo::FortuneWheel {
/// The wheel's canvas: its show and hide end when their animators have played (one frame without one). The
/// animators start themselves when the canvas announces it shows or hides.
class CanvasFortuneWheel : public Templates::Core::BaseCanvas {
public:
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<TweenAnimators::TweenAnimator> m_ShowTween;
	Engine::Handle<TweenAnimators::TweenAnimator> m_HideTween;

protected:
	Engine::Routine _Show() override;
	Engine::Routine _Hide() override;

private:
	static Engine::Routine WaitFor(Engine::Handle<TweenAnimators::TweenAnimator> animator);
};
} // namespace Tarvo::FortuneWheel

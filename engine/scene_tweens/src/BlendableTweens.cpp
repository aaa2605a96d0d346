#include "engine/scene_tweens/BlendableTweens.h"

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {
namespace {
// Drives an amount from 0 to 1; step receives the amount reached by the previous write and the new one. Each start
// (a restart loop too) begins again from nothing applied.
template <typename C, typename Step> Tween Blendable(C& component, const float seconds, Step step) {
	const Handle<C> handle(component);
	auto applied = std::make_shared<float>(0.0f); // shared by the read and write steps of this one tween
	Tween tween = TweenManager::Default().To<float>([applied] { return *applied = 0.0f; },
	                                                [handle, applied, step](const float& amount) {
		                                                if (C* live = handle.Get()) {
			                                                step(*live, *applied, amount);
			                                                *applied = amount;
		                                                }
	                                                },
	                                                1.0f, seconds);
	tween.SetTarget(Tweens::TargetOf(component));
	return tween;
}

template <typename C> Tween BlendableColor(C& component, const Engine::Color& to, const float seconds) {
	// The whole change is fixed now, so tweens made together each keep their own.
	const Engine::Color change = to - component.color();
	return Blendable(component, seconds, [change](C& live, const float before, const float amount) {
		live.SetColor(live.color() + change * (amount - before));
	});
}
} // namespace

Tween BlendableTweens::Color(Graphic& graphic, const Engine::Color& to, const float seconds) {
	return BlendableColor(graphic, to, seconds);
}

Tween BlendableTweens::Color(SpriteRenderer& sprite, const Engine::Color& to, const float seconds) {
	return BlendableColor(sprite, to, seconds);
}

Tween BlendableTweens::LocalRotateBy(Transform& transform, const Vector3& by, const float seconds) {
	return Blendable(transform, seconds, [by](Transform& live, const float before, const float amount) {
		const Quaternion step = Quaternion::Euler(by * amount) * Quaternion::Inverse(Quaternion::Euler(by * before));
		live.SetLocalRotation(step * live.localRotation());
	});
}
} // namespace Engine

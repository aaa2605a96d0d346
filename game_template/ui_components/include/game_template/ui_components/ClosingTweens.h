#pragma once

namespace Engine {
class SceneObject;
}

namespace Quennel::Animation::TweenWidgets {
/// A closing panel's tweens: the first TweenDisappear under panel plays, and the first TweenColor under it blends
/// from its final colour back to its initial one. Either may be missing.
void PlayClosingTweens(const Engine::SceneObject& panel);
} // namespace Quennel::Animation::TweenWidgets

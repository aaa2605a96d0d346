/*
 * Plays the balloon's tweens and then calls its killer, both through handles that are checked
 * before use, so a reference that is not set is skipped. FromJson reads no fields; RemapReferences
 * redirects the handles when the object is cloned.
 */
#include "game/brenk/BalloonBehaviour.h"

namespace Mirrowick::Brenk {
void BalloonBehaviour::FromJson(const Engine::Json& /*json*/, BalloonBehaviour& /*component*/) {}

void BalloonBehaviour::RemapReferences(const Engine::CloneMap& map) {
	for (Engine::Handle<Tarvo::TweenAnimators::TweenAnimator>& animation : m_BalloonAnimations) {
		map.Remap(animation);
	}
	map.Remap(m_BalloonObjectKiller);
}

void BalloonBehaviour::FlyAway() {
	for (const Engine::Handle<Tarvo::TweenAnimators::TweenAnimator>& handle : m_BalloonAnimations) {
		if (Tarvo::TweenAnimators::TweenAnimator* animation = handle.Get()) {
			animation->Play();
		}
	}
	if (ObjectKillerBehaviour* killer = m_BalloonObjectKiller.Get()) {
		killer->Kill();
	}
}
} // namespace Mirrowick::Brenk

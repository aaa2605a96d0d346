#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <string_view>

namespace Mirrowick::Brenk {
class MultiplierPlatform;
class WagonModel;
class WagonTrigger;

/// The padlock closing a multiplier container: it opens for a train that still has more wagons than the platform
/// has pad pairs, and the record keeps the highest pattern ever opened, so those start open in later levels.
class LockBehavior : public Engine::Behaviour {
public:
	static constexpr std::string_view UNLOCK_TRIGGER = "Unlock";

	Engine::Handle<Engine::SceneObject> m_CloseLock;
	Engine::Handle<Engine::SceneObject> m_OpenLock;
	Engine::Handle<WagonTrigger> m_WagonTrigger;
	Engine::Handle<MultiplierPlatform> m_Platform;
	Engine::Handle<Engine::Animator> m_PadLockAnimator;
	int32_t m_PatternId = 0;

	/// Open at once when the record's highest opened pattern is at least patternId; otherwise closed, and every
	/// wagon its trigger reports tries it.
	void Initialize(int32_t patternId);
	/// The platform has fewer pad pairs than the train has wagons.
	[[nodiscard]] bool CanPass() const;

	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	/// Every wagon the trigger reports tries the lock.
	void ListenToTrigger();
	/// When CanPass: the animator's "Unlock" and the record's m_lastOpenPadLock = m_PatternId.
	void TryUnlock();

	Engine::ComponentSubscription m_TriggerEnter;
};
} // namespace Mirrowick::Brenk

#pragma once

#include "toolkit/controls/IControllable.h"

#include "foundations/core/SingletonComponent.h"

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace Tarvo::Widgets {
/// A tutorial hand that appears where a finger goes down, follows it, and shrinks and fades when it lifts. Takes raw
/// input from the input hub; positions are screen pixels, so it belongs on a canvas drawn over the screen.
class FollowingHandUI : public Core::Singletons::SingletonComponent<FollowingHandUI>, public Controls::IControllable {
public:
	bool m_AutoActive = true;
	bool m_CanBeUsedOnUI = false;
	bool m_FreezeXPosition = false;
	bool m_FreezeYPosition = false;
	bool m_SelfUpdate = false;
	/// Seconds.
	float m_SizeFadeInDuration = 0.2f;
	Engine::Ease m_SizeFadeInEasing = Engine::Ease::OutBack;
	float m_SizeFadeOutDuration = 0.2f;
	Engine::Ease m_SizeFadeOutEasing = Engine::Ease::Linear;
	float m_AlphaFadeInDuration = 0.2f;
	float m_AlphaFadeOutDuration = 0.2f;
	/// Moved to the finger.
	Engine::Handle<Engine::Transform> m_HandParentTransform;
	/// Scaled and faded; disabled while hidden.
	Engine::Handle<Engine::Image> m_HandImage;

	/// Registers with the input hub (a warning from the hub when already registered).
	void AddControllable();
	/// Unregisters (a warning from the hub when not registered).
	void RemoveControllable();
	/// Shows the hand growing and fading in from nothing; cancels a pending hide.
	void FadeIn(const Engine::Vector2& position);
	/// Shrinks and fades the hand, then disables it once both fades are over.
	void FadeOut();
	void Enable();
	void Disable();
	/// Puts the hand at the pixel point, frozen axes kept at the press.
	void Move(const Engine::Vector2& position);

	void ResetInputs() override {}
	void NotifyInputPressed(int inputId, Engine::Vector2 position, float timeStamp) override;
	void NotifyInputMoved(int inputId, Engine::Vector2 position, Engine::Vector2 delta, float timeStamp) override;
	void NotifyInputHeld(int inputId, Engine::Vector2 position, float timeStamp) override;
	void NotifyInputReleased(int inputId, Engine::Vector2 position, float timeStamp) override;
	void NotifyAttitudeChanged(Engine::Quaternion /*orientation*/, float /*timeStamp*/) override {}

protected:
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	Engine::Routine DisableAfter(float seconds);
	void KillTweens();

	float m_FixedXPosition = 0.0f;
	float m_FixedYPosition = 0.0f;
	Engine::RoutineHandle m_PendingDisable;
};
} // namespace Tarvo::Widgets

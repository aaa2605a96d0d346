/*
 * Shows a hand image that follows the pointer: a press fades it in, moving and holding place it,
 * and a release fades it out. The fades are scale and alpha tweens, and a delayed routine switches
 * the image off when both have had their time. The hand joins the control manager on start if
 * m_AutoActive is set, or through AddControllable, and is dropped from it on destruction.
 */
#include "toolkit/widgets/FollowingHandUI.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/scene_tweens/Tweens.h"

#include <algorithm>

namespace Tarvo::Widgets {
void FollowingHandUI::AddControllable() {
	Controls::ControlManager::Instance().AddControllable(*this);
}

void FollowingHandUI::RemoveControllable() {
	Controls::ControlManager::Instance().RemoveControllable(*this);
}

void FollowingHandUI::FadeIn(const Engine::Vector2& position) {
	KillTweens();
	// A press during a fade-out must cancel the waiting switch-off, or the image would vanish in
	// the middle of the new fade-in.
	StopRoutine(m_PendingDisable);
	Enable();
	if (m_FreezeXPosition) {
		m_FixedXPosition = position.x;
	}
	if (m_FreezeYPosition) {
		m_FixedYPosition = position.y;
	}
	Engine::Image* image = m_HandImage.Get();
	if (image == nullptr) {
		return;
	}
	// Scale and alpha restart from zero, wherever an interrupted fade had left them.
	image->transform().SetLocalScale(Engine::Vector3::zero);
	Engine::Tweens::Scale(image->transform(), 1.0f, m_SizeFadeInDuration).SetEase(m_SizeFadeInEasing);
	Engine::Color color = image->color();
	color.a = 0.0f;
	image->SetColor(color);
	Engine::Tweens::Fade(*image, 1.0f, m_AlphaFadeInDuration);
}

void FollowingHandUI::FadeOut() {
	KillTweens();
	if (Engine::Image* image = m_HandImage.Get()) {
		Engine::Tweens::Scale(image->transform(), 0.0f, m_SizeFadeOutDuration).SetEase(m_SizeFadeOutEasing);
		Engine::Tweens::Fade(*image, 0.0f, m_AlphaFadeOutDuration);
	}
	StopRoutine(m_PendingDisable);
	// The longer fade decides: with 0.2 for alpha and 0.3 for size, the image is switched off
	// after 0.3 seconds.
	m_PendingDisable = StartRoutine(DisableAfter(std::max(m_AlphaFadeOutDuration, m_SizeFadeOutDuration)));
}

void FollowingHandUI::Enable() {
	if (Engine::Image* image = m_HandImage.Get()) {
		image->SetEnabled(true);
	}
}

void FollowingHandUI::Disable() {
	if (Engine::Image* image = m_HandImage.Get()) {
		image->SetEnabled(false);
	}
}

// A frozen axis keeps the coordinate of the last fade-in. With y frozen, a press at (100, 200) and
// a move to (150, 260) place the hand at (150, 200).
void FollowingHandUI::Move(const Engine::Vector2& position) {
	if (Engine::Transform* parent = m_HandParentTransform.Get()) {
		parent->SetPosition({m_FreezeXPosition ? m_FixedXPosition : position.x,
		                     m_FreezeYPosition ? m_FixedYPosition : position.y, 0.0f});
	}
}

void FollowingHandUI::NotifyInputPressed(int /*inputId*/, const Engine::Vector2 position, float /*timeStamp*/) {
	if (m_CanBeUsedOnUI || !Controls::ControlManager::IsPointerOverUIObject(position)) {
		// FadeIn comes before Move because it records the frozen coordinates that Move reads.
		FadeIn(position);
		Move(position);
	}
}

void FollowingHandUI::NotifyInputMoved(int /*inputId*/, const Engine::Vector2 position, Engine::Vector2 /*delta*/,
                                       float /*timeStamp*/) {
	Move(position);
}

void FollowingHandUI::NotifyInputHeld(int /*inputId*/, const Engine::Vector2 position, float /*timeStamp*/) {
	Move(position);
}

void FollowingHandUI::NotifyInputReleased(int /*inputId*/, Engine::Vector2 /*position*/, float /*timeStamp*/) {
	FadeOut();
}

void FollowingHandUI::Start() {
	if (m_AutoActive) {
		AddControllable();
	}
}

void FollowingHandUI::Update() {
	if (m_SelfUpdate) {
		Controls::ControlManager::Instance().ManualUpdate();
	}
}

void FollowingHandUI::OnDestroy() {
	// Silently: a hand never registered (or switched off by the cheat) leaves nothing to warn about.
	Controls::ControlManager::Instance().Forget(*this);
}

Engine::Routine FollowingHandUI::DisableAfter(const float seconds) {
	co_await Engine::Wait::Seconds(seconds);
	Disable();
}

void FollowingHandUI::KillTweens() {
	if (Engine::Image* image = m_HandImage.Get()) {
		// The fade runs on the image and the scaling on its transform, so both have to be killed.
		Engine::Tweens::Kill(*image);
		Engine::Tweens::Kill(image->transform());
	}
}
} // namespace Tarvo::Widgets

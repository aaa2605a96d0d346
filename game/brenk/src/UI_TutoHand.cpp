/*
 * Shows a hand image that follows the finger: a press fades it in, a move drags it along, and a
 * release fades it out and then switches the image off. Start connects these steps to the control
 * events. The delayed switch-off is the one piece of pending state, and both Appear and Disappear
 * cancel it before they do anything else.
 */
#include "game/brenk/UI_TutoHand.h"

#include "AuthoredLinks.h"

#include "toolkit/controls/SimpleGameControls.h"

#include "engine/scene_tweens/Tweens.h"

namespace Mirrowick::Brenk {
namespace {
Engine::Color ReadColor(const Engine::Json& json, const std::string_view key, const Engine::Color current) {
	return Engine::AuthoredObjects::ReadColor(json.Find(key)).value_or(current);
}
} // namespace

void UI_TutoHand::FromJson(const Engine::Json& json, UI_TutoHand& hand) {
	hand.m_ApparitionDuration = json.GetFloat("m_ApparitionDuration", hand.m_ApparitionDuration);
	hand.m_DisparitionDuration = json.GetFloat("m_DisparitionDuration", hand.m_DisparitionDuration);
	hand.m_ApparitionColor = ReadColor(json, "m_ApparitionColor", hand.m_ApparitionColor);
	hand.m_DisparitionColor = ReadColor(json, "m_DisparitionColor", hand.m_DisparitionColor);
	hand.m_FollowYPos = json.GetBool("m_FollowYPos", hand.m_FollowYPos);
	hand.m_LockYPos = json.GetBool("m_LockYPos", hand.m_LockYPos);
	hand.m_LockYPosValue = json.GetFloat("m_LockYPosValue", hand.m_LockYPosValue);
	AuthoredLinks::Link(json, "m_HandImage", hand, hand.m_HandImage);
}

void UI_TutoHand::Start() {
	using Tarvo::Controls::SimpleGameControls;
	// Kept for the hand's whole life: it follows the finger in every state.
	m_Subscriptions.reserve(3);
	// The handlers capture this, so the subscriptions must not outlive the hand.
	m_Subscriptions.emplace_back() =
	    SimpleGameControls::OnPress.Subscribe([this](const Engine::Vector2 position) { Appear(position); });
	m_Subscriptions.emplace_back() = SimpleGameControls::OnMove.Subscribe(
	    [this](const Engine::Vector2 position, const Engine::Vector2 delta) { Move(position, delta); });
	m_Subscriptions.emplace_back() =
	    SimpleGameControls::OnRelease.Subscribe([this](const Engine::Vector2 position) { Disappear(position); });
}

void UI_TutoHand::FadeTo(const Engine::Color& color, const float duration) const {
	Engine::Image* const image = m_HandImage.Get();
	if (image == nullptr) {
		return;
	}
	// A fade still running is ended first, or two tweens would write the same colour at once.
	Engine::Tweens::Kill(*image);
	Engine::Tweens::Color(*image, color, duration);
}

void UI_TutoHand::Appear(const Engine::Vector2 position) {
	// Drops the switch-off left by an earlier release. With a fade-out of 0.5 seconds and a new
	// press after 0.2, it would otherwise hide the hand 0.3 seconds into that press.
	CancelScheduledCalls();
	Enable();
	FadeTo(m_ApparitionColor, m_ApparitionDuration);
	// The press position is used whole; the Y settings take effect from the first move.
	transform().SetPosition({position.x, position.y, 0.0f});
}

void UI_TutoHand::Move(const Engine::Vector2 position, const Engine::Vector2 /*delta*/) {
	// Following wins over locking, and with neither the height stays as it is. After a press at y
	// 300 and a move to y 500 with a lock value of 120, the hand is at 500 when following, 120
	// when locked, and 300 otherwise.
	float y = transform().position().y;
	if (m_FollowYPos) {
		y = position.y;
	} else if (m_LockYPos) {
		y = m_LockYPosValue;
	}
	transform().SetPosition({position.x, y, 0.0f});
}

void UI_TutoHand::Disappear(const Engine::Vector2 /*position*/) {
	CancelScheduledCalls();
	FadeTo(m_DisparitionColor, m_DisparitionDuration);
	// Waits as long as the fade lasts, so the image is not cut off halfway.
	ScheduleCall(m_DisparitionDuration, [this] { Disable(); });
}

void UI_TutoHand::Enable() {
	if (Engine::Image* const image = m_HandImage.Get()) {
		image->SetEnabled(true);
	}
}

// Only the image is switched off, not the object, so the hand can still react to the next press.
void UI_TutoHand::Disable() {
	if (Engine::Image* const image = m_HandImage.Get()) {
		image->SetEnabled(false);
	}
}
} // namespace Mirrowick::Brenk

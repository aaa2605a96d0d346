/*
 * Runs one chest in the chest room, from locked to opened with its reward on show. A click spends
 * a key, shows the chest as open and raises a shared event; a listener then calls back with either
 * a coin amount or a skin picture, and the matching container and animation appear. The chest
 * doesn't choose its own reward. It locks itself again each time the game enters the chest room
 * state.
 */
#include "game/brenk/ChestButton.h"

#include "AuthoredLinks.h"

#include "game/brenk/AudioEvents.h"
#include "game/brenk/GameManager.h"

#include "ScreenHelpers.h"

#include "game_template/core/StateManager.h"

#include "toolkit/audio/AudioManager.h"

#include <string>

namespace Mirrowick::Brenk {
namespace {
using ScreenHelpers::SetActive;

void Play(const Engine::Handle<Tarvo::TweenAnimators::TweenAnimator>& animation) {
	if (Tarvo::TweenAnimators::TweenAnimator* const animator = animation.Get()) {
		animator->Play();
	}
}
} // namespace

void ChestButton::FromJson(const Engine::Json& json, ChestButton& chest) {
	using namespace AuthoredLinks;
	Link(json, "m_Unlocked", chest, chest.m_Unlocked);
	Link(json, "m_Locked", chest, chest.m_Locked);
	Link(json, "m_CurrencyRewardContainer", chest, chest.m_CurrencyRewardContainer);
	Link(json, "m_SkinRewardContainer", chest, chest.m_SkinRewardContainer);
	LinkList(json, "m_BestRewardContainers", chest, chest.m_BestRewardContainers);
	Link(json, "m_BestRewardFX", chest, chest.m_BestRewardFX);
	Link(json, "m_BestRewardUnlockAnimation", chest, chest.m_BestRewardUnlockAnimation);
	Link(json, "m_CurrencyUnlockAnimation", chest, chest.m_CurrencyUnlockAnimation);
	Link(json, "m_CurrencyRewardText", chest, chest.m_CurrencyRewardText);
	Link(json, "m_BestRewardImage", chest, chest.m_BestRewardImage);
	OnClick(json, "OpenChest", chest, &ChestButton::OpenChest);
}

void ChestButton::Awake() {
	using Quennel::GameTemplate::State;
	if (Quennel::GameTemplate::StateManager* const states = Quennel::GameTemplate::StateManager::Instance()) {
		// The callback captures this, so the subscription is kept in a member and released in
		// OnDestroy.
		m_StateSubscription = states->UpdateStateChange.Subscribe([this](const State state) {
			if (state == State::CHEST_ROOM) {
				Reset();
			}
		});
	}
	// Sets the closed look right away, without waiting for the first state change.
	Reset();
}

void ChestButton::OnDestroy() {
	m_StateSubscription.Reset();
}

void ChestButton::Reset() {
	ChangeState(false);
	ActiveBestRewardContainers(false);
}

void ChestButton::OpenChest() {
	GameManager* const game = GameManager::Instance();
	// With no key left the click does nothing: no sound, no event and no change of look.
	if (game == nullptr || game->data() == nullptr || game->data()->KeyCount == 0) {
		return;
	}
	game->RemoveKey(1);
	ChangeState(true);
	ScreenHelpers::Vibrate(Quennel::Vibration::HapticType::MediumImpact);
	Tarvo::Audio::AudioManager::Play(AudioEvents::ChestRoom_OpenChest);
	// Raised last, once the key is spent and the chest looks open, because the listener fills in
	// the reward through Unlock during this call.
	OnChestOpened.Raise(this);
}

void ChestButton::Unlock(const int32_t currencyValue, const int32_t /*tier*/, const bool isBestReward) {
	if (Engine::Text* const label = m_CurrencyRewardText.Get()) {
		label->SetText(std::to_string(currencyValue));
	}
	// A coin reward can also be the best one; the extra effects then play on top of the coin
	// animation.
	ChangeRewardState(true);
	Play(m_CurrencyUnlockAnimation);
	if (isBestReward) {
		PlayBestRewardEffects();
	}
}

void ChestButton::Unlock(const std::string_view bestRewardSprite) {
	if (Engine::Image* const image = m_BestRewardImage.Get()) {
		image->SetSprite(bestRewardSprite);
	}
	ChangeRewardState(false);
	Play(m_BestRewardUnlockAnimation);
	PlayBestRewardEffects();
}

void ChestButton::PlayBestRewardEffects() {
	ActiveBestRewardContainers(true);
	if (Engine::ParticleSystem* const effect = m_BestRewardFX.Get()) {
		effect->Play();
	}
}

// Exactly one kind of reward is shown: turning one container on turns the other off.
void ChestButton::ChangeRewardState(const bool isCurrency) {
	SetActive(m_CurrencyRewardContainer, isCurrency);
	SetActive(m_SkinRewardContainer, !isCurrency);
}

void ChestButton::ChangeState(const bool open) {
	SetActive(m_Unlocked, open);
	SetActive(m_Locked, !open);
}

void ChestButton::ActiveBestRewardContainers(const bool active) {
	for (const Engine::Handle<Engine::SceneObject>& container : m_BestRewardContainers) {
		SetActive(container, active);
	}
}
} // namespace Mirrowick::Brenk

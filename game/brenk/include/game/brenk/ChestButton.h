#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "toolkit/tween_animators/TweenAnimator.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Mirrowick::Brenk {
/// One chest of the chest room: opened with a key, it shows the coin or skin reward the room decides. It closes itself
/// again when created and whenever the state becomes CHEST_ROOM.
class ChestButton : public Engine::Behaviour {
public:
	/// Raised with the chest once it is opened with a key.
	static inline Engine::Event<ChestButton, ChestButton*> OnChestOpened;

	/// No authored fields: the scene binds the references.
	static void FromJson(const Engine::Json& json, ChestButton& chest);

	/// The chest's button: with no key left nothing happens; else a key is spent, the chest opens (haptic, sound)
	/// and OnChestOpened is raised.
	void OpenChest();
	/// Shows a coin reward; isBestReward adds the decorations and the effect.
	void Unlock(int32_t currencyValue, int32_t tier, bool isBestReward);
	/// Shows a skin reward with its picture, decorated.
	void Unlock(std::string_view bestRewardSprite);
	void ChangeRewardState(bool isCurrency);
	void ChangeState(bool open);
	void ActiveBestRewardContainers(bool active);

	Engine::Handle<Engine::SceneObject> m_Unlocked;
	Engine::Handle<Engine::SceneObject> m_Locked;
	Engine::Handle<Engine::SceneObject> m_CurrencyRewardContainer;
	Engine::Handle<Engine::SceneObject> m_SkinRewardContainer;
	std::vector<Engine::Handle<Engine::SceneObject>> m_BestRewardContainers;
	Engine::Handle<Engine::ParticleSystem> m_BestRewardFX;
	Engine::Handle<Tarvo::TweenAnimators::TweenAnimator> m_BestRewardUnlockAnimation;
	Engine::Handle<Tarvo::TweenAnimators::TweenAnimator> m_CurrencyUnlockAnimation;
	Engine::Handle<Engine::Text> m_CurrencyRewardText;
	Engine::Handle<Engine::Image> m_BestRewardImage;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	void Reset();
	void PlayBestRewardEffects();

	Engine::ComponentSubscription m_StateSubscription;
};
} // namespace Mirrowick::Brenk

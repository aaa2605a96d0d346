/*
 * Reads a chest room reward from JSON, resolving its skin by resource name, and unlocks that skin
 * when the reward is claimed.
 */
#include "meta_packages/template_core/SkinChestRoomReward.h"

#include "meta_packages/template_core/Skin.h"

#include "foundations/core/Debug.h"

#include "engine/resources/Resources.h"

namespace Tarvo::Templates::Core {
void SkinChestRoomReward::FromJson(const Engine::Json& json, SkinChestRoomReward& reward) {
	reward.m_RewardSprite = json.GetString("RewardSprite", reward.m_RewardSprite);
	const std::string skin = json.GetString("Skin");
	// An empty name leaves m_Skin as it was; if that is null, Claim logs an error.
	if (!skin.empty()) {
		reward.m_Skin = Engine::Resources::Load<Core::Skin>(skin);
	}
}

void SkinChestRoomReward::Claim() const {
	if (m_Skin == nullptr) {
		Debug::LogError("[ChestRoomReward] The reward has no skin to unlock");
		return;
	}
	m_Skin->Unlock();
}
} // namespace Tarvo::Templates::Core

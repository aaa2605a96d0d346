#pragma once

#include "meta_packages/template_core/BaseChestRoomReward.h"
#include "meta_packages/template_core/BaseSkin.h"

#include "engine/json/Json.h"

namespace Tarvo::Templates::Core {
/// A chest-room reward granting one skin.
class SkinChestRoomReward : public BaseChestRoomReward {
public:
	/// Reads "RewardSprite" and "Skin", the resource name of a Skin asset (none when it does not load).
	static void FromJson(const Engine::Json& json, SkinChestRoomReward& reward);

	[[nodiscard]] const BaseSkin* Skin() const { return m_Skin; }
	void SetSkin(const BaseSkin* skin) { m_Skin = skin; }
	/// Unlocks the skin; without one logs an error.
	void Claim() const override;

private:
	const BaseSkin* m_Skin = nullptr;
};
} // namespace Tarvo::Templates::Core

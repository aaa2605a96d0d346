#pragma once

#include <string>

namespace Tarvo::Templates::Core {
/// What a chest room can give, an authored data asset.
class BaseChestRoomReward {
public:
	virtual ~BaseChestRoomReward() = default;

	/// Sprite resource name.
	std::string m_RewardSprite;

	[[nodiscard]] const std::string& RewardSprite() const { return m_RewardSprite; }
	void SetRewardSprite(std::string sprite) { m_RewardSprite = std::move(sprite); }
	virtual void Claim() const = 0;
};
} // namespace Tarvo::Templates::Core

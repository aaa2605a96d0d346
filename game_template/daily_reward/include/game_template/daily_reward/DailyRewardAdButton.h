#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string_view>

namespace Quennel::DailyRewardSystem {
/// The label and visibility of the panel's "collect with an ad" button, set by today's box.
class DailyRewardAdButton : public Engine::Behaviour {
public:
	static constexpr std::string_view LOCALIZATION_AD_MULTIPLIER_PATH = "UI/Menu/DailyReward/RewardedAd";
	static constexpr std::string_view AD_MULTIPLIER_PREFIX = "REWARD x";

	Engine::Handle<Engine::SceneObject> m_Container;
	Engine::Handle<Engine::Text> m_Text;

protected:
	void Awake() override;

private:
	void OnInitializeSelected(bool canCollectWithAd, int32_t multiplier);

	Engine::Subscription m_InitializeSelected;
};
} // namespace Quennel::DailyRewardSystem

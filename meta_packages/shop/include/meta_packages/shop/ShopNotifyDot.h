#pragma once

#include "meta_packages/template_core/SkinUnlockMethod.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"

#include <vector>

namespace Tarvo::Shop {
class BaseShopCurrencyTab;

/// A dot shown outside the shop while a currency tab can sell a skin: checked at its first frame and again whenever
/// the data manager's coins change.
class ShopNotifyDot : public Engine::Behaviour {
public:
	Engine::Handle<Engine::SceneObject> m_NotifyDotObject;
	/// Nothing reads them.
	std::vector<Templates::Core::SkinUnlockMethod> m_SkinUnlockMethodsToCheck;
	std::vector<Engine::Handle<BaseShopCurrencyTab>> m_BaseCurrencyTabsToCheck;

	void CheckEnable();
	[[nodiscard]] bool CanShow() { return CheckCanUnlockSkin(); }
	void BaseDataManager_OnCoinsChanged() { CheckEnable(); }

protected:
	void Start() override;

private:
	/// Whether a listed tab's method has a locked skin whose price its currency covers.
	[[nodiscard]] bool CheckCanUnlockSkin();

	Engine::Subscription m_CoinsEarned;
	Engine::Subscription m_CoinsSpent;
};
} // namespace Tarvo::Shop

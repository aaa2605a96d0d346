#pragma once

#include "game/brenk/SkinType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

#include <vector>

namespace Mirrowick::Brenk {
/// The dot on the shop button and in the shop: lit while the record's coins pay the next skin of either kind.
/// Checked when created, on every wallet change and on every change to MENU or SKIN.
class NotifyDot : public Engine::Behaviour {
public:
	static void FromJson(const Engine::Json& json, NotifyDot& dot);

	/// The dot shown exactly when CanShow.
	void CheckEnable();
	[[nodiscard]] bool CanShow() const;
	/// The price of the next skin (by the number of set flags) is not 0 and the coins reach it.
	[[nodiscard]] static bool CheckCanUnlockSkin(const std::vector<bool>& skinsUnlocked, SkinType skinType);

	Engine::Handle<Engine::SceneObject> m_Image;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	Engine::ComponentSubscription m_CoinsSubscription;
	Engine::ComponentSubscription m_StateSubscription;
};
} // namespace Mirrowick::Brenk

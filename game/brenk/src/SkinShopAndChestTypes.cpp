#include "game/brenk/SkinShopAndChestTypes.h"

#include "game/brenk/AdsButton.h"
#include "game/brenk/ChangePrefixSize.h"
#include "game/brenk/ChestButton.h"
#include "game/brenk/ChestRoomController.h"
#include "game/brenk/InGamePassengerSkin.h"
#include "game/brenk/InGameWagonSkin.h"
#include "game/brenk/IntroductionVideoController.h"
#include "game/brenk/MaterialSkinPart.h"
#include "game/brenk/NotifyDot.h"
#include "game/brenk/PassengerSkin.h"
#include "game/brenk/RemoteConfigSetActive.h"
#include "game/brenk/SettingsUI_Brenk.h"
#include "game/brenk/ShopPassengerSkin.h"
#include "game/brenk/ShopUI.h"
#include "game/brenk/ShopWagonSkin.h"
#include "game/brenk/SkinRecorderManager.h"
#include "game/brenk/SkinSelector.h"
#include "game/brenk/SkinUnlockButton.h"
#include "game/brenk/SkipButton.h"
#include "game/brenk/Tab.h"
#include "game/brenk/UI_TutoHand.h"

#include "engine/resources/AuthoredObjects.h"

namespace Mirrowick::Brenk {
void RegisterSkinShopAndChestTypes() {
	using Engine::AuthoredObjects;
	AuthoredObjects::RegisterComponent<MaterialSkinPart>("MaterialSkinPart");
	AuthoredObjects::RegisterComponent<PassengerSkin>("PassengerSkin");
	AuthoredObjects::RegisterComponent<InGamePassengerSkin>("InGamePassengerSkin");
	AuthoredObjects::RegisterComponent<ShopPassengerSkin>("ShopPassengerSkin");
	AuthoredObjects::RegisterComponent<InGameWagonSkin>("InGameWagonSkin");
	AuthoredObjects::RegisterComponent<ShopWagonSkin>("ShopWagonSkin");
	AuthoredObjects::RegisterComponent<ChestButton>("ChestButton");
	AuthoredObjects::RegisterComponent<ChestRoomController>("ChestRoomController");
	AuthoredObjects::RegisterComponent<ShopUI>("ShopUI");
	AuthoredObjects::RegisterComponent<Tab>("Tab");
	AuthoredObjects::RegisterComponent<SkinSelector>("SkinSelector");
	AuthoredObjects::RegisterComponent<SkinUnlockButton>("SkinUnlockButton");
	AuthoredObjects::RegisterComponent<SkinRecorderManager>("SkinRecorderManager");
	AuthoredObjects::RegisterComponent<NotifyDot>("NotifyDot");
	AuthoredObjects::RegisterComponent<SettingsUI_Brenk>("SettingsUI_Brenk");
	AuthoredObjects::RegisterComponent<UI_TutoHand>("UI_TutoHand");
	AuthoredObjects::RegisterComponent<AdsButton>("AdsButton");
	AuthoredObjects::RegisterComponent<SkipButton>("SkipButton");
	AuthoredObjects::RegisterComponent<ChangePrefixSize>("ChangePrefixSize");
	AuthoredObjects::RegisterComponent<IntroductionVideoController>("IntroductionVideoController");
	AuthoredObjects::RegisterComponent<RemoteConfigSetActive>("RemoteConfigSetActive");
}
} // namespace Mirrowick::Brenk

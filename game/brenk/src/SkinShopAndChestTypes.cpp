#include "game/brenk/SkinShopAndChestTypes.h"

#include "game/brenk/ChestButton.h"
#include "game/brenk/ChestRoomController.h"
#include "game/brenk/InGamePassengerSkin.h"
#include "game/brenk/InGameWagonSkin.h"
#include "game/brenk/MaterialSkinPart.h"
#include "game/brenk/NotifyDot.h"
#include "game/brenk/PassengerSkin.h"
#include "game/brenk/ShopPassengerSkin.h"
#include "game/brenk/ShopUI.h"
#include "game/brenk/ShopWagonSkin.h"
#include "game/brenk/SkinRecorderManager.h"
#include "game/brenk/SkinSelector.h"
#include "game/brenk/SkinUnlockButton.h"
#include "game/brenk/Tab.h"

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
}
} // namespace Mirrowick::Brenk

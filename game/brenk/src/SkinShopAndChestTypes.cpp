/*
 * Makes the shop, chest, settings and tutorial components known to the authored object system, so
 * that screens described in data can be built from them. RegisterSkinShopAndChestTypes ties each
 * component class to a text name and each template constant to a screen path. It has to run before
 * a screen that uses these names is built.
 */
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

#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/authoring/AuthoredRenderTypes.h"
#include "engine/authoring/AuthoredUiTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/AuthoredObjects.h"

namespace Mirrowick::Brenk {
namespace {
// Unlike the components registered by class, this button goes through a reader of its own, which
// gets the object and its JSON and decides itself whether a component must be added.
void ReadRewardedAdButton(Engine::SceneObject& object, const Engine::Json& json) {
	// A button already on the object is reused, so reading does not put a second one beside it.
	auto* found = object.GetComponent<Tarvo::Widgets::RewardedAdButton>();
	auto& button = found != nullptr ? *found : object.AddComponent<Tarvo::Widgets::RewardedAdButton>();
	// Without the key the placement name stays what it was, be it from an existing button or the
	// class default.
	button.SetPlacementName(json.GetString("m_PlacementName", button.m_PlacementName));
}
} // namespace

void RegisterSkinShopAndChestTypes() {
	using Engine::AuthoredObjects;
	// The screens below are authored with the engine's UI elements.
	Engine::AuthoredUiTypes::Register();
	Engine::AuthoredRenderTypes::Register();
	AuthoredObjects::RegisterReader("RewardedAdButton", ReadRewardedAdButton);
	// The text is the name that authored data refers to and is independent of the C++ class name.
	// Renaming a class leaves the data valid, while changing the text means changing the data as
	// well.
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
	// Code asks for a screen by its constant and the path is given only here, so a screen such as
	// the shop can move to another path with a change to this one line.
	AuthoredObjects::RegisterTemplate(std::string(CHEST_ROOM_TEMPLATE), "Screens/CNV_ChestRoom");
	AuthoredObjects::RegisterTemplate(std::string(SHOP_TEMPLATE), "Screens/CNV_Shop");
	AuthoredObjects::RegisterTemplate(std::string(SKIN_PREVIEW_TEMPLATE), "Screens/SkinPreviewStage");
	AuthoredObjects::RegisterTemplate(std::string(SETTINGS_TEMPLATE), "Screens/CNV_SETTINGS");
	AuthoredObjects::RegisterTemplate(std::string(TUTORIAL_HAND_TEMPLATE), "Screens/CNV_TutoHand");
}
} // namespace Mirrowick::Brenk

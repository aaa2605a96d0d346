/*
 * Builds the whole shop sample in code: cameras, preview stage, managers, and then the canvases
 * under one interface object. Helpers create the widgets and wire components by filling their
 * public fields, often on an inactive object so that the components wake with their references in
 * place. Build fixes the order, since the menu needs the coin tab made with the shop canvas and
 * the interface manager needs every canvas. Pointers to the main pieces are gathered in Parts,
 * while the scene objects keep the components.
 */
#include "devtools/shop_demo/ShopSampleScene.h"

#include "ShopSampleSkins.h"
#include "devtools/shop_demo/DEMO_ShopCanvasCoins.h"
#include "devtools/shop_demo/DEMO_ShopCanvasSettings.h"
#include "devtools/shop_demo/DEMO_ShopCanvases.h"
#include "devtools/shop_demo/DEMO_ShopData.h"
#include "devtools/shop_demo/DEMO_ShopGameManager.h"
#include "devtools/shop_demo/DEMO_ShopInterfaceManager.h"

#include "devtools/sample_ui/SampleUi.h"

#include "meta_packages/shop/CanvasShop.h"
#include "meta_packages/shop/ChestRoomShopTab.h"
#include "meta_packages/shop/ShopNotifyDot.h"
#include "meta_packages/shop/SkinButton.h"
#include "meta_packages/shop/SoftCurrencyBuyButton.h"
#include "meta_packages/shop/SoftShopCurrencyTab.h"
#include "meta_packages/template_core/SettingsSliderButton.h"
#include "meta_packages/template_core/SkinManager.h"
#include "meta_packages/template_core/WidgetManager.h"

#include "mobile_services/native_bridge/HapticsManager.h"
#include "toolkit/widgets/CanvasBannerMessage.h"
#include "toolkit/widgets/FlashEffect.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tarvo::Shop::Demo {
namespace {
using namespace Samples::SampleUi;
using Templates::Core::SkinUnlockMethod;

constexpr Engine::Color GOLD{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Engine::Color LOCKED_CELL{0.25f, 0.25f, 0.3f, 1.0f};
constexpr Engine::Color SELECTED_CELL{0.95f, 0.75f, 0.2f, 1.0f};

// A whole-screen canvas object under the interface object, hidden until its state shows it.
Engine::SceneObject& Screen(Engine::Transform& interface, const std::string& name) {
	Engine::SceneObject& canvas = MakeCanvas();
	canvas.SetName(name);
	canvas.transform().SetParent(&interface, false);
	return canvas;
}

// The cell's back for each look, its picture in the skin's colour and its lock caption.
Shop::SkinButton& Cell(Engine::Transform& content, const int index, const Engine::RectPlacement& at,
                       const Engine::Color& colour) {
	// The face carries both the SkinButton and the Button, so the whole cell is the click area.
	// The three backs fill the same rectangle, one for each look the SkinButton can switch to.
	Engine::Image& face = Box(content, "Cell " + std::to_string(index), at, LOCKED_CELL);
	Engine::Transform& cell = face.transform();
	Shop::SkinButton& button = cell.sceneObject().AddComponent<Shop::SkinButton>();
	button.m_LockedObject = Box(cell, "Locked", Filling(), LOCKED_CELL).sceneObject();
	button.m_UnlockedObject = Box(cell, "Unlocked", Filling(), PANEL).sceneObject();
	button.m_SelectedObject = Box(cell, "Selected", Filling(), SELECTED_CELL).sceneObject();
	button.m_VisualSkin = Box(cell, "Picture", At(0.0f, 0.0f, 50.0f, 50.0f), colour);
	button.m_LockText = Label(cell, "Lock", Filling(), "?", 30.0f).sceneObject();
	button.m_Button = cell.sceneObject().AddComponent<Engine::Button>();
	return button;
}

// Builds what the coin and chest tabs share: the tab object, its header button and a grid of
// cells. Tab must offer the unlock method, header button, on and off visuals and content fields
// that are filled here.
template <typename Tab>
Tab& MakeTab(Engine::Transform& canvas, const std::string& name, const SkinUnlockMethod method, const float headerX,
             const int cells) {
	Engine::SceneObject& object = Engine::SceneObject::Create(name);
	object.transform().SetParent(&canvas, false);
	Tab& tab = object.AddComponent<Tab>();
	tab.m_UnlockMethod = method;
	// The header hangs under the canvas rather than under the tab object, so it is not hidden
	// along with the tab.
	Engine::Button& header = MakeButton(canvas, name, At(headerX, 40.0f, 120.0f, 36.0f));
	tab.m_TabButton = header;
	// The on and off strips occupy the same place under the header, so swapping which one is
	// active changes the colour of the line.
	tab.m_VisualOn = Box(header.transform(), "On", At(0.0f, -20.0f, 120.0f, 4.0f), GOLD).sceneObject();
	tab.m_VisualOff = Box(header.transform(), "Off", At(0.0f, -20.0f, 120.0f, 4.0f), INK).sceneObject();
	Engine::RectTransform& content =
	    Engine::CreateRect("Content", object.transform(), At(0.0f, -60.0f, 300.0f, 150.0f));
	tab.m_Content = content.sceneObject();
	for (int i = 0; i < cells; ++i) {
		// Skin IDs are expected to run upwards from the unlock method's enum value. If they did
		// not, a cell's picture would differ in colour from the model that RegisterModels ties to
		// the skin's real ID.
		const int id = static_cast<int>(method) + i;
		// Three cells to a row, 100 apart across and 75 apart down. For i = 4 the column is 1 and
		// the row is 1, which gives x = 0 and y = -40.
		Cell(content, i,
		     At(-100.0f + 100.0f * static_cast<float>(i % 3), 35.0f - 75.0f * static_cast<float>(i / 3), 86.0f, 66.0f),
		     ShopSampleSkins::ColourOf(id));
	}
	return tab;
}

// Adds to the shared tab what the coin tab alone has: prices, a buy button and a rewarded ad
// button.
Shop::SoftShopCurrencyTab& CoinTab(Engine::Transform& canvas) {
	Shop::SoftShopCurrencyTab& tab = MakeTab<Shop::SoftShopCurrencyTab>(canvas, "Coins", SkinUnlockMethod::Shop, -65.0f,
	                                                                    ShopSampleSkins::SHOP_SKINS);
	// Six prices, as many as SHOP_SKINS; change the two together.
	tab.m_SkinPrices = {100, 250, 500, 1000, 2000, 4000};
	Engine::Transform& root = tab.transform();
	Engine::Image& buyFace = Box(root, "Buy", At(-75.0f, -190.0f, 140.0f, 50.0f), ACCENT);
	Shop::SoftCurrencyBuyButton& buy = buyFace.sceneObject().AddComponent<Shop::SoftCurrencyBuyButton>();
	buy.m_Button = buyFace.sceneObject().AddComponent<Engine::Button>();
	// The caption sits 10 above the button's centre and the price 10 below it, while the sold-out
	// caption fills the whole button in their place.
	buy.m_InteractableVisual =
	    Label(buyFace.transform(), "Buy caption", At(0.0f, 10.0f, 140.0f, 24.0f), "BUY", 18.0f).sceneObject();
	buy.m_UninteractableButton =
	    Label(buyFace.transform(), "All bought", Filling(), "ALL BOUGHT", 18.0f, INK).sceneObject();
	buy.m_PriceText = Label(buyFace.transform(), "Price", At(0.0f, -10.0f, 140.0f, 24.0f), "", 18.0f);
	tab.m_BaseBuyButton = buy;
	Engine::Image& adFace = Box(root, "Ad", At(75.0f, -190.0f, 140.0f, 50.0f), PANEL);
	tab.m_RewardedAdButton = adFace.sceneObject().AddComponent<Widgets::RewardedAdButton>();
	// The handle is dereferenced without a check because the component was added on the line
	// before.
	tab.m_RewardedAdButton.Get()->SetPlacementName("Shop");
	tab.m_RewardedAdText = Label(adFace.transform(), "Reward", Filling(), "", 18.0f);
	return tab;
}

// Also stores the coin tab in parts, which Build dereferences when it makes the menu, so this has
// to run before MenuCanvas.
Shop::CanvasShop& ShopCanvas(Engine::Transform& interface, ShopSampleScene::Parts& parts) {
	Engine::SceneObject& object = Screen(interface, "CNV_SHOP");
	Engine::Transform& canvas = object.transform();
	Box(canvas, "Shade", Filling(), {0.1f, 0.1f, 0.14f, 0.92f});
	Label(canvas, "Title", At(0.0f, 270.0f, 300.0f, 40.0f), "SKIN SHOP", 30.0f, GOLD);
	Engine::RawImage& preview = Engine::CreateRect("Preview image", canvas, At(0.0f, 160.0f, 180.0f, 180.0f))
	                                .sceneObject()
	                                .AddComponent<Engine::RawImage>();
	// The same texture the preview camera draws into, so the image shows the live 3D preview
	// without copying anything.
	preview.SetTexture(ShopSampleSkins::PreviewTexture());
	parts.CoinTab = &CoinTab(canvas);
	MakeTab<Shop::ChestRoomShopTab>(canvas, "Chest", SkinUnlockMethod::ChestRoom, 65.0f, ShopSampleSkins::CHEST_SKINS);
	Engine::Button& close = MakeButton(canvas, "Close", At(140.0f, 325.0f, 80.0f, 36.0f));
	// Added last, once the tabs it collects are there.
	Shop::CanvasShop& shop = object.AddComponent<Shop::CanvasShop>();
	shop.m_RawImage = preview;
	shop.m_CloseButton = close;
	return shop;
}

DEMO_ShopCanvasMenu& MenuCanvas(Engine::Transform& interface, Shop::SoftShopCurrencyTab& coinTab) {
	Engine::SceneObject& object = Screen(interface, "CNV_MENU");
	// Inactive while it is put together: the menu's Awake looks up m_ShopButton, which is assigned
	// after the component is added. Waking earlier would leave the shop button without its
	// listener.
	object.SetActive(false);
	Engine::Transform& canvas = object.transform();
	Label(canvas, "Title", At(0.0f, 150.0f, 320.0f, 50.0f), "Shop sample", 34.0f);
	Engine::Button& shopButton = MakeButton(canvas, "Shop", At(0.0f, 40.0f, 180.0f, 50.0f));
	Shop::ShopNotifyDot& dot = shopButton.sceneObject().AddComponent<Shop::ShopNotifyDot>();
	dot.m_NotifyDotObject =
	    Box(shopButton.transform(), "Dot", At(85.0f, 20.0f, 16.0f, 16.0f), {0.9f, 0.2f, 0.2f, 1.0f}).sceneObject();
	// The dot watches the coin tab; the chest tab is not among the tabs it checks.
	dot.m_BaseCurrencyTabsToCheck = {coinTab};
	Engine::Button& play = MakeButton(canvas, "Play", At(0.0f, -30.0f, 180.0f, 50.0f));
	Engine::Button& settings = MakeButton(canvas, "Settings", At(0.0f, -100.0f, 180.0f, 50.0f));
	DEMO_ShopCanvasMenu& menu = object.AddComponent<DEMO_ShopCanvasMenu>();
	menu.m_ShopButton = shopButton;
	// Play and Settings get their listeners here, whereas the shop button gets its own in the
	// menu's Awake. Adding one here too would request the shop state twice per click.
	play.onClick.AddListener([&menu] { menu.Play(); });
	settings.onClick.AddListener([] {
		if (Templates::Core::BaseGameManager* const states = Templates::Core::BaseGameManager::Instance()) {
			states->InSettings();
		}
	});
	object.SetActive(true);
	return menu;
}

// No fields of this canvas are assigned here, so unlike the menu it is not switched off while
// being built.
Templates::Core::BaseCanvas& InGameCanvas(Engine::Transform& interface) {
	Engine::SceneObject& object = Screen(interface, "CNV_INGAME");
	Label(object.transform(), "Playing", At(0.0f, 60.0f, 300.0f, 40.0f), "Playing...", 28.0f);
	Engine::Button& back = MakeButton(object.transform(), "Menu", At(0.0f, -40.0f, 160.0f, 50.0f));
	DEMO_ShopCanvasInGame& inGame = object.AddComponent<DEMO_ShopCanvasInGame>();
	back.onClick.AddListener([&inGame] { inGame.BackToMenu(); });
	return inGame;
}

// A switch authored "on": the status mark on the left, the knob on the right.
Templates::Core::SettingsSliderButton& Switch(Engine::Transform& parent, const std::string& name, const float y) {
	Label(parent, name + " caption", At(-70.0f, y, 120.0f, 30.0f), name, 22.0f);
	// The back starts in the same green as m_OnColor below, so the switch looks right before any
	// value has been set.
	Engine::Image& back = Box(parent, name, At(60.0f, y, 90.0f, 36.0f), {0.2f, 0.65f, 0.3f, 1.0f});
	// Kept inactive until the slider component has its images, shadow and colours.
	back.sceneObject().SetActive(false);
	Engine::Shadow& shadow = back.sceneObject().AddComponent<Engine::Shadow>();
	back.sceneObject().AddComponent<Engine::Button>();
	// Mark and knob are placed at -22 and 22, mirrored about the centre of the switch.
	Engine::Image& status = Box(back.transform(), "Status", At(-22.0f, 0.0f, 26.0f, 26.0f), LIGHT_INK);
	Engine::Image& knob = Box(back.transform(), "Knob", At(22.0f, 0.0f, 30.0f, 30.0f), FIELD);
	auto& slider = back.sceneObject().AddComponent<Templates::Core::SettingsSliderButton>();
	slider.m_StatusImage = status;
	slider.m_CircleImage = knob.rectTransform();
	slider.m_BackgroundImage = back;
	slider.m_BackgroundShadow = shadow;
	slider.m_OnColor = {0.2f, 0.65f, 0.3f, 1.0f};
	slider.m_OffColor = {0.45f, 0.45f, 0.5f, 1.0f};
	back.sceneObject().SetActive(true);
	return slider;
}

// Builds the panel with its two switches, two animators and two buttons. The object stays inactive
// until the end because the canvas's Awake subscribes to the switches, which are assigned after
// the component is added.
DEMO_ShopCanvasSettings& SettingsCanvas(Engine::Transform& interface) {
	Engine::SceneObject& object = Screen(interface, "CNV_SETTINGS");
	object.SetActive(false);
	Engine::Image& panel = Box(object.transform(), "Panel", At(0.0f, 0.0f, 300.0f, 320.0f), PANEL);
	Engine::Transform& body = panel.transform();
	Label(body, "Title", At(0.0f, 120.0f, 260.0f, 40.0f), "SETTINGS", 28.0f);
	DEMO_ShopCanvasSettings& settings = object.AddComponent<DEMO_ShopCanvasSettings>();
	settings.m_SoundSlider = Switch(body, "Sound", 50.0f);
	settings.m_VibrationSlider = Switch(body, "Vibration", -10.0f);
	auto& colour = panel.sceneObject().AddComponent<TweenAnimators::TweenAnimator>();
	// Both animators are set to manual start, leaving it to the canvas's _Show and _Hide to play
	// them.
	colour.Authored().m_AutoStart = TweenAnimators::TweenAnimator::StartBehaviour::Manual;
	colour.Authored().m_AnimationType = TweenAnimators::TweenAnimator::Type::Color;
	// Starts at alpha 0, so the panel fades in; _Hide plays the same tween in reverse to fade it
	// out.
	colour.SetStartColor({0.36f, 0.3f, 0.5f, 0.0f});
	colour.SetTargetColor(PANEL);
	colour.SetDuration(0.2f);
	auto& appear = panel.sceneObject().AddComponent<TweenAnimators::TweenAnimator>();
	appear.Authored().m_AutoStart = TweenAnimators::TweenAnimator::StartBehaviour::Manual;
	appear.Authored().m_AnimationType = TweenAnimators::TweenAnimator::Type::Scale;
	appear.Authored().m_SpecifyStartEndValues = true;
	// Grows from 0.6 to full size in the same 0.2 seconds as the fade, so the two end together.
	appear.SetStartScale({0.6f, 0.6f, 1.0f});
	appear.SetEndScale(Engine::Vector3::one);
	appear.SetDuration(0.2f);
	// Both animators sit on the same panel object, so they are handed over explicitly and cannot
	// be told apart by type alone.
	settings.m_ColorTween = colour;
	settings.m_AppearTween = appear;
	Engine::Button& consent = MakeButton(body, "Privacy", At(0.0f, -70.0f, 200.0f, 44.0f));
	consent.onClick.AddListener([&settings] { settings.OnGDPRClick(); });
	Engine::Button& back = MakeButton(body, "Back", At(0.0f, -125.0f, 200.0f, 44.0f));
	// Back requests the menu state through the canvas instead of hiding the panel directly, so the
	// game state and the visible screens stay in step.
	back.onClick.AddListener([&settings] { settings.TriggerHide(); });
	object.SetActive(true);
	return settings;
}

// Builds the counter, its icon and the sprite burst that feeds it. The canvas's Awake subscribes
// to the spawner, so the object is activated after the spawner has been assigned.
DEMO_ShopCanvasCoins& CoinsCanvas(Engine::Transform& interface) {
	Engine::SceneObject& object = Screen(interface, "CNV_COINS");
	object.SetActive(false);
	Engine::Transform& canvas = object.transform();
	Engine::Image& icon = Box(canvas, "Coin icon", At(-165.0f, 325.0f, 30.0f, 30.0f), Engine::Color::white);
	icon.SetSprite("Coins");
	Engine::Text& count = Label(canvas, "Coin count", At(-95.0f, 325.0f, 100.0f, 30.0f), "0", 24.0f, GOLD);
	auto& counter = count.sceneObject().AddComponent<Widgets::CountingText>();
	Engine::Image& coin = Box(canvas, "Coin sprite", At(0.0f, 0.0f, 22.0f, 22.0f), Engine::Color::white);
	coin.SetSprite("Coins");
	// Flying coins must not catch clicks meant for the buttons beneath them.
	coin.SetRaycastTarget(false);
	// This coin is the pattern handed to the pool, so it stays hidden itself.
	coin.sceneObject().SetActive(false);
	Engine::RectTransform& burst = Engine::CreateRect("Burst", canvas, At(0.0f, 0.0f, 10.0f, 10.0f));
	// The spawner gets its pooled object, initial count and destination before its object is
	// switched on.
	burst.sceneObject().SetActive(false);
	auto& spawner = burst.sceneObject().AddComponent<Widgets::SpriteBurstSpawner>();
	spawner.m_PooledObject = coin.sceneObject();
	spawner.m_InitialCount = 10;
	// Sprites fly to the same icon that BumpElement enlarges when they arrive.
	spawner.m_DestinationTransform = icon.transform();
	burst.sceneObject().SetActive(true);
	DEMO_ShopCanvasCoins& coins = object.AddComponent<DEMO_ShopCanvasCoins>();
	coins.m_SpriteBurstSpawner = spawner;
	coins.m_CoinText = counter;
	coins.m_CoinIconToBump = icon.transform();
	object.SetActive(true);
	return coins;
}

// Creates the services the canvases rely on, then the separate banner canvas. The managers share
// one object, which is switched on when all of them have been added and given their data.
void Managers(ShopSampleScene::Parts& parts) {
	// The data manager first: the game manager reads the record when it is created.
	Engine::SceneObject& managers = Engine::SceneObject::Create("Managers");
	managers.SetActive(false);
	parts.Data = &managers.AddComponent<DEMO_ShopDataManager>();
	managers.AddComponent<MobileToolkit::Native::HapticsManager>();
	// The skin list is set before the game manager is added, because that manager's Awake picks
	// the first locked shop skin from it.
	managers.AddComponent<Templates::Core::SkinManager>().SetSkinList(ShopSampleSkins::List());
	managers.AddComponent<DEMO_ShopGameManager>();
	Engine::SceneObject& flash = MakeCanvas();
	flash.SetName("Flash");
	// The flash image covers the screen, so it must let clicks through.
	flash.AddComponent<Engine::Image>().SetRaycastTarget(false);
	managers.AddComponent<Templates::Core::WidgetManager>().SetFlash(&flash.AddComponent<Widgets::FlashEffect>());
	managers.SetActive(true);

	Engine::SceneObject& banner = MakeCanvas();
	banner.SetName("Banner");
	banner.SetActive(false);
	Engine::Image& strip = Box(banner.transform(), "Strip", At(0.0f, 0.0f, 340.0f, 60.0f), INK);
	Label(strip.transform(), "Message", Filling(), "", 22.0f);
	// Replaces the centred placement given to Box, so the strip begins in its hidden position.
	strip.transform().SetLocalPosition({0.0f, Widgets::CanvasBannerMessage::HIDDEN_Y, 0.0f});
	// Added after the strip and message, since it is handed no references and the objects below it
	// should exist when it wakes.
	banner.AddComponent<Widgets::CanvasBannerMessage>();
	banner.SetActive(true);
}
} // namespace

// The preview stage and managers come before the interface, so the record and skin list exist by
// the time the canvases are built. The returned pointers do not own anything and are valid only
// while the scene's objects live.
ShopSampleScene::Parts ShopSampleScene::Build() {
	MakePixelCamera();
	ShopSampleSkins::BuildPreviewStage();
	Parts parts;
	Managers(parts);

	// Built active with its canvases, then made the interface manager: it initialises what lies below it.
	Engine::SceneObject& interfaceObject = Engine::SceneObject::Create("Interface");
	Engine::Transform& interface = interfaceObject.transform();
	parts.Shop = &ShopCanvas(interface, parts);
	// CoinTab was filled in by ShopCanvas on the previous line; swapping the two calls would
	// dereference null.
	parts.Menu = &MenuCanvas(interface, *parts.CoinTab);
	Templates::Core::BaseCanvas& inGame = InGameCanvas(interface);
	parts.Settings = &SettingsCanvas(interface);
	parts.Coins = &CoinsCanvas(interface);
	auto& manager = interfaceObject.AddComponent<DEMO_ShopInterfaceManager>();
	// The handles that Load shows and hides; a canvas left out here would be skipped without an
	// error.
	manager.m_CNV_MENU = *parts.Menu;
	manager.m_CNV_INGAME = inGame;
	manager.m_CNV_SETTINGS = *parts.Settings;
	manager.m_CNV_COINS = *parts.Coins;
	manager.m_CNV_SHOP = *parts.Shop;
	return parts;
}

// Sets up the record type, the model templates and the scene entry without building anything. The
// scene's callback calls Build later and drops the returned Parts, which are of use just to direct
// callers of Build.
void ShopSampleScene::Register() {
	DEMO_ShopData::RegisterRecordType();
	ShopSampleSkins::RegisterModels();
	Engine::SceneManager::RegisterScene(std::string(NAME), [] { static_cast<void>(Build()); });
}
} // namespace Tarvo::Shop::Demo

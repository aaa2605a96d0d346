/*
 * Assembles the interface tree under a single root canvas, from screens made in code, screens
 * instantiated from templates, and counters, panels and overlays added by helper builders. Screens
 * placed here are handed to the screen manager as handles, and button presses are routed back into
 * that manager's methods. Creation order matters, since siblings made later are drawn over earlier
 * ones. The root gets its size before any child is placed, and its group starts locked.
 */
#include "GameCanvases.h"

#include "CanvasParts.h"
#include "DailyRewardPanel.h"
#include "EndScreens.h"
#include "InterfaceWidgets.h"

#include "game/brenk/SkinShopAndChestTypes.h"

#include "game_template/ui_components/TweenAppear.h"
#include "game_template/ui_components/TweenColor.h"
#include "game_template/ui_components/TweenDisappear.h"

#include "game_template/ui_components/LevelText.h"
#include "mobile_services/consent_flow/GDPRPrivacy.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGroup.h"
#include "foundations/core/Debug.h"

#include <functional>
#include <string>
#include <utility>

namespace Mirrowick::Brenk::Detail {
namespace {
using Handle = Engine::Handle<Engine::SceneObject>;

const Engine::Vector2 REFERENCE_RESOLUTION{405.0f, 720.0f};

// The screen's shade fades in with its screen and back out as the screen closes.
void AddBackdrop(Engine::SceneObject& shade) {
	using Quennel::Animation::TweenWidgets::TweenColor;
	// Black at both ends, so only the opacity moves; fading from another colour would tint the
	// screen on the way.
	TweenColor::Settings fade;
	fade.InitialColor = {0.0f, 0.0f, 0.0f, 0.0f};
	fade.FinalColor = {0.0f, 0.0f, 0.0f, 0.55f};
	fade.Duration = 0.3f;
	shade.AddComponent<TweenColor>().SetSettings(fade);
}

// An authored screen placed under the interface root, hidden until its state shows it; an empty object of its name
// when the screen does not load, so the screen manager still has one.
Engine::SceneObject& PlaceScreen(Engine::Transform& root, const std::string_view screen) {
	if (Engine::SceneObject* const placed = Engine::Object::Instantiate(screen, &root)) {
		placed->SetActive(false);
		// Authored as a screen of its own; here it fills the interface.
		Engine::RectTransform& rect = Engine::RectTransform::Of(placed->transform());
		// Anchors on opposite corners with a zero size delta make the rectangle exactly as large
		// as its parent at any resolution. The size and offset saved with the template would
		// otherwise still apply.
		rect.SetAnchorMin({0.0f, 0.0f});
		rect.SetAnchorMax({1.0f, 1.0f});
		rect.SetSizeDelta({0.0f, 0.0f});
		rect.SetAnchoredPosition({0.0f, 0.0f});
		return *placed;
	}
	return Screen(root, std::string(screen));
}

// The authored button at path below screen calls onClick.
void OnClick(Engine::SceneObject& screen, const std::string& path, std::function<void()> onClick) {
	// A missing object and an object without a button end in the same warning, so a renamed node
	// in a template costs one button and not the whole interface.
	Engine::Transform* const object = screen.transform().Find(path);
	Engine::Button* const button = object != nullptr ? object->sceneObject().GetComponent<Engine::Button>() : nullptr;
	if (button == nullptr) {
		Debug::LogWarningCat("[GameScene] No button at ", path, " of ", screen.name(), "; it does nothing");
		return;
	}
	button->onClick.AddListener(std::move(onClick));
}

// The panel grows in each time it is shown and shrinks away when it closes.
void AddScaleTweens(Engine::SceneObject& panel) {
	using namespace Quennel::Animation::TweenWidgets;
	TweenAppear::Settings grow;
	grow.Duration = 0.3f;
	grow.StartScale = Engine::Vector3::zero;
	panel.AddComponent<TweenAppear>().SetSettings(grow);
	TweenDisappear::Settings shrink;
	shrink.Duration = 0.3f;
	shrink.FinalScale = Engine::Vector3::zero;
	panel.AddComponent<TweenDisappear>().SetSettings(shrink);
}

Engine::SceneObject& CreateRoot() {
	Engine::SceneObject& root = Engine::SceneObject::Create("Interface Canvas");
	root.AddComponent<Engine::Canvas>().SetSortingOrder(10);
	Engine::CanvasScaler& scaler = root.AddComponent<Engine::CanvasScaler>();
	scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
	scaler.SetReferenceResolution(REFERENCE_RESOLUTION);
	// Halfway between matching the width and matching the height, so neither a tall nor a wide
	// screen decides the scale alone.
	scaler.SetMatchWidthOrHeight(0.5f);
	const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width()),
	                             static_cast<float>(Engine::Screen::height())};
	// The root is sized in canvas units, which are pixels divided by the scale factor: a screen of
	// 810 by 1440 pixels is twice the reference both ways, so the factor is 2 and the root becomes
	// 405 by 720.
	Engine::RectTransform::Of(root.transform()).SetSizeDelta(screen / scaler.ScaleFactorFor(screen));
	// An event system that is already current is kept; one is added here just when there is none.
	if (Engine::EventSystem::current() == nullptr) {
		root.AddComponent<Engine::EventSystem>();
	}
	return root;
}
} // namespace

void BuildCanvases(InterfaceManager& screens) {
	Engine::SceneObject& rootObject = CreateRoot();
	Engine::Transform& root = rootObject.transform();
	// One group on the root lets the manager lock or fade the whole interface in one place.
	Engine::UIGroup& group = rootObject.AddComponent<Engine::UIGroup>();
	// Locked until the menu frees it, so a press while the scene starts does not start the level.
	group.SetInteractable(false);
	screens.m_MainCanvasGroup = Engine::Handle<Engine::UIGroup>(&group);

	Engine::SceneObject& level = Screen(root, "CNV_LEVEL");
	Engine::Text& levelLabel = Label(level.transform(), "LevelText", {0.2f, 0.88f, 0.8f, 0.96f}, "LEVEL", 34.0f);
	levelLabel.sceneObject().AddComponent<Quennel::GameTemplate::UIWidget::LevelText>();
	screens.m_CNV_LEVEL = Handle(&level);

	BuildCoinCounter(root, screens);
	BuildKeyCounter(root, screens);

	Engine::SceneObject& menu = Screen(root, "CNV_MENU");
	static_cast<void>(Label(menu.transform(), "TapToPlay", {0.1f, 0.2f, 0.9f, 0.3f}, "TAP TO PLAY", 38.0f));
	Button(menu.transform(), "SettingsButton", {0.03f, 0.94f, 0.2f, 0.99f}, "SET", NEUTRAL,
	       Call(screens, &InterfaceManager::OpenSettings));
	// The manager gets this holder and not the button inside it, so showing or hiding the shop
	// entry switches the holder with everything below it.
	Engine::SceneObject& shopButton = Area(menu.transform(), "ShopButtonHolder", {0.7f, 0.84f, 0.97f, 0.91f});
	Button(shopButton.transform(), "ShopButton", {}, "SHOP", NEUTRAL, Call(screens, &InterfaceManager::OpenShop));
	screens.m_CNV_MENU = Handle(&menu);
	screens.m_ShopButton = Handle(&shopButton);

	screens.m_CNV_INGAME = Handle(&Screen(root, "CNV_INGAME"));

	BuildWinScreen(root, screens);
	BuildLoseScreen(root, screens);

	Engine::SceneObject& settings = PlaceScreen(root, SETTINGS_TEMPLATE);
	if (Engine::Transform* const shade = settings.transform().Find("Shade")) {
		AddBackdrop(shade->sceneObject());
	}
	if (Engine::Transform* const panel = settings.transform().Find("Panel")) {
		AddScaleTweens(panel->sceneObject());
	}
	OnClick(settings, "Panel/Privacy", Call(screens, &InterfaceManager::ShowGDPR));
	OnClick(settings, "Close", Call(screens, &InterfaceManager::CloseSettings));
	screens.m_CNV_SETTINGS = Handle(&settings);
	// Only the resource name is stored; the manager instantiates the privacy window from it when
	// the button is pressed.
	screens.m_CustomizePrivacyPolicy = std::string(Tarvo::MobileToolkit::GDPRPrivacy::RESOURCE);

	Engine::SceneObject& shop = PlaceScreen(root, SHOP_TEMPLATE);
	OnClick(shop, "Close", Call(screens, &InterfaceManager::CloseShop));
	screens.m_CNV_Shop = Handle(&shop);
	screens.m_CNV_ChestRoom = Handle(&PlaceScreen(root, CHEST_ROOM_TEMPLATE));
	BuildDailyRewardPanel(root, screens);
	// Last: over every screen.
	BuildFlashAndShaker(root, screens);
	BuildCurrencies(screens);
}
} // namespace Mirrowick::Brenk::Detail

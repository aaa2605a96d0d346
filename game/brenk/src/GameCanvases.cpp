#include "GameCanvases.h"

#include "game/brenk/KeyManager.h"
#include "game/brenk/SkinShopAndChestTypes.h"

#include "game_template/coin_widgets/CoinText.h"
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
const Engine::Color PANEL{0.08f, 0.12f, 0.22f, 0.82f};
const Engine::Color GO{0.16f, 0.72f, 0.38f, 1.0f};
const Engine::Color STOP{0.86f, 0.3f, 0.26f, 1.0f};
const Engine::Color NEUTRAL{0.22f, 0.45f, 0.85f, 1.0f};
const Engine::Color GOLD{1.0f, 0.8f, 0.22f, 1.0f};

// Anchors in fractions of the parent: left, bottom, right, top.
struct Box {
	float Left = 0.0f;
	float Bottom = 0.0f;
	float Right = 1.0f;
	float Top = 1.0f;
};

Engine::SceneObject& Area(Engine::Transform& parent, std::string name, const Box& box) {
	Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
	Engine::RectTransform& rect = Engine::RectTransform::Of(object.transform());
	rect.SetParent(&parent, false);
	rect.SetAnchorMin({box.Left, box.Bottom});
	rect.SetAnchorMax({box.Right, box.Top});
	rect.SetSizeDelta({0.0f, 0.0f});
	rect.SetAnchoredPosition({0.0f, 0.0f});
	return object;
}

Engine::Text& Label(Engine::Transform& parent, std::string name, const Box& box, std::string_view text,
                    const float size, const Engine::Color& color = Engine::Color::white) {
	Engine::Text& label = Area(parent, std::move(name), box).AddComponent<Engine::Text>();
	label.SetText(text);
	label.SetFontSize(size);
	label.SetColor(color);
	label.SetAlignment(Engine::TextAnchor::MiddleCenter);
	label.SetRaycastTarget(false);
	return label;
}

void Button(Engine::Transform& parent, std::string name, const Box& box, std::string_view text,
            const Engine::Color& color, std::function<void()> onClick) {
	Engine::SceneObject& object = Area(parent, std::move(name), box);
	object.AddComponent<Engine::Image>().SetColor(color);
	object.AddComponent<Engine::Button>().onClick.AddListener(std::move(onClick));
	static_cast<void>(Label(object.transform(), "Text", {}, text, 26.0f));
}

// The screen manager's operation, through a handle: a press after the manager is gone does nothing.
std::function<void()> Call(InterfaceManager& screens, void (InterfaceManager::*operation)()) {
	return [target = Engine::Handle<InterfaceManager>(&screens), operation] {
		if (InterfaceManager* const manager = target.Get()) {
			(manager->*operation)();
		}
	};
}

// A full-screen screen of one state, hidden until its state shows it.
Engine::SceneObject& Screen(Engine::Transform& root, std::string name) {
	Engine::SceneObject& screen = Area(root, std::move(name), {});
	screen.SetActive(false);
	return screen;
}

// A framed message with one row of buttons under it.
Engine::Transform& Dialog(Engine::SceneObject& screen, std::string_view title, const Engine::Color& titleColor) {
	Engine::SceneObject& panel = Area(screen.transform(), "Panel", {0.08f, 0.3f, 0.92f, 0.7f});
	panel.AddComponent<Engine::Image>().SetColor(PANEL);
	static_cast<void>(Label(panel.transform(), "Title", {0.05f, 0.6f, 0.95f, 0.95f}, title, 40.0f, titleColor));
	return panel.transform();
}

// The screen's shade fades in with its screen and back out as the screen closes.
void AddBackdrop(Engine::SceneObject& shade) {
	using Quennel::Animation::TweenWidgets::TweenColor;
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
	scaler.SetMatchWidthOrHeight(0.5f);
	const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width()),
	                             static_cast<float>(Engine::Screen::height())};
	Engine::RectTransform::Of(root.transform()).SetSizeDelta(screen / scaler.ScaleFactorFor(screen));
	if (Engine::EventSystem::current() == nullptr) {
		root.AddComponent<Engine::EventSystem>();
	}
	return root;
}
} // namespace

void BuildCanvases(InterfaceManager& screens) {
	Engine::SceneObject& rootObject = CreateRoot();
	Engine::Transform& root = rootObject.transform();
	Engine::UIGroup& group = rootObject.AddComponent<Engine::UIGroup>();
	// Locked until the menu frees it, so a press while the scene starts does not start the level.
	group.SetInteractable(false);
	screens.m_MainCanvasGroup = Engine::Handle<Engine::UIGroup>(&group);

	Engine::SceneObject& level = Screen(root, "CNV_LEVEL");
	Engine::Text& levelLabel = Label(level.transform(), "LevelText", {0.2f, 0.88f, 0.8f, 0.96f}, "LEVEL", 34.0f);
	levelLabel.sceneObject().AddComponent<Quennel::GameTemplate::UIWidget::LevelText>();
	screens.m_CNV_LEVEL = Handle(&level);

	Engine::SceneObject& coins = Screen(root, "CNV_COINS");
	Engine::SceneObject& coinIcon = Area(coins.transform(), "CoinIcon", {0.66f, 0.955f, 0.71f, 0.985f});
	Engine::Image& coinImage = coinIcon.AddComponent<Engine::Image>();
	coinImage.SetColor(GOLD);
	Engine::Text& coinLabel = Label(coins.transform(), "CoinText", {0.72f, 0.95f, 0.97f, 0.99f}, "0", 24.0f, GOLD);
	Quennel::GameTemplate::UIWidget::CoinText& coinText =
	    coinLabel.sceneObject().AddComponent<Quennel::GameTemplate::UIWidget::CoinText>();
	Quennel::GameTemplate::UIWidget::CoinText::Settings coinSettings;
	coinSettings.CoinImage = Engine::Handle<Engine::Image>(&coinImage);
	coinText.SetSettings(coinSettings);
	screens.m_CNV_COINS = Handle(&coins);

	Engine::SceneObject& keys = Screen(root, "CNV_Key");
	Engine::Text& keyLabel = Label(keys.transform(), "KeyText", {0.03f, 0.88f, 0.3f, 0.93f}, "0/3", 24.0f, GOLD);
	keys.AddComponent<KeyManager>().m_KeyCountText = Engine::Handle<Engine::Text>(&keyLabel);
	screens.m_CNV_Key = Handle(&keys);

	Engine::SceneObject& menu = Screen(root, "CNV_MENU");
	static_cast<void>(Label(menu.transform(), "TapToPlay", {0.1f, 0.2f, 0.9f, 0.3f}, "TAP TO PLAY", 38.0f));
	Button(menu.transform(), "SettingsButton", {0.03f, 0.94f, 0.2f, 0.99f}, "SET", NEUTRAL,
	       Call(screens, &InterfaceManager::OpenSettings));
	Engine::SceneObject& shopButton = Area(menu.transform(), "ShopButtonHolder", {0.7f, 0.84f, 0.97f, 0.91f});
	Button(shopButton.transform(), "ShopButton", {}, "SHOP", NEUTRAL, Call(screens, &InterfaceManager::OpenShop));
	screens.m_CNV_MENU = Handle(&menu);
	screens.m_ShopButton = Handle(&shopButton);

	screens.m_CNV_INGAME = Handle(&Screen(root, "CNV_INGAME"));

	Engine::SceneObject& win = Screen(root, "CNV_WIN");
	Button(Dialog(win, "LEVEL COMPLETE!", GOLD), "NextButton", {0.25f, 0.1f, 0.75f, 0.35f}, "NEXT", GO,
	       Call(screens, &InterfaceManager::OnPressNextButton));
	screens.m_CNV_WIN = Handle(&win);

	Engine::SceneObject& lose = Screen(root, "CNV_LOSE");
	Button(Dialog(lose, "LEVEL FAILED", STOP), "RetryButton", {0.25f, 0.1f, 0.75f, 0.35f}, "RETRY", STOP,
	       Call(screens, &InterfaceManager::OnPressRetryButton));
	screens.m_CNV_LOSE = Handle(&lose);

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
	screens.m_CustomizePrivacyPolicy = std::string(Tarvo::MobileToolkit::GDPRPrivacy::RESOURCE);

	Engine::SceneObject& shop = PlaceScreen(root, SHOP_TEMPLATE);
	OnClick(shop, "Close", Call(screens, &InterfaceManager::CloseShop));
	screens.m_CNV_Shop = Handle(&shop);
	screens.m_CNV_ChestRoom = Handle(&PlaceScreen(root, CHEST_ROOM_TEMPLATE));
}
} // namespace Mirrowick::Brenk::Detail

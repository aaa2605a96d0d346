/*
 * Builds the sample game's canvases and connects their buttons. BuildCanvases makes one hidden
 * full-screen object for each canvas, lets a builder fill it and note its buttons in parts, and
 * finally hands the objects to the interface manager. Most buttons call that manager, win and lose
 * call the current GameManager, and the switches call the settings component. The callbacks hold
 * references, so the manager and the settings have to outlive the buttons.
 */
#include "SampleGameCanvases.h"

#include "devtools/sample_game_demo/SpreadCoinAnimation.h"

#include "devtools/sample_ui/SampleUi.h"

#include "game_template/snippets/GameManager.h"
#include "game_template/snippets/InterfaceManager.h"
#include "game_template/snippets/SettingsUI.h"

#include "game_template/coin_widgets/CoinAnimation_Spread.h"
#include "game_template/ui_components/LevelText.h"
#include "game_template/ui_components/TweenAppear.h"
#include "game_template/ui_components/TweenColor.h"
#include "game_template/ui_components/TweenDisappear.h"

#include "toolkit/widgets/CountingText.h"
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace Quennel::GameTemplate::Snippets::Demo::Detail {
namespace {
using namespace Tarvo::Samples::SampleUi;

constexpr Engine::Color COIN{1.0f, 0.82f, 0.2f, 1.0f};
// Colours both the win banner and a switch's ON picture, so a change shows in both places.
constexpr Engine::Color GOOD{0.25f, 0.68f, 0.35f, 1.0f};
constexpr Engine::Color BAD{0.78f, 0.27f, 0.25f, 1.0f};
constexpr Engine::Color PANEL_OPEN{0.46f, 0.4f, 0.62f, 1.0f};
constexpr Engine::Color SWITCH_OFF{0.45f, 0.45f, 0.5f, 1.0f};

// A full-screen, hidden canvas that lets touches through to the start gesture.
Engine::Transform& Screen(Engine::Transform& canvas, const char* name) {
	Engine::RectTransform& screen = Engine::CreateRect(name, canvas, Filling());
	// Hides everything built under it as well, so the builders can fill a screen without any of it
	// showing.
	screen.sceneObject().SetActive(false);
	return screen;
}

// The callback is taken by value and moved into the button. Whatever it captures by reference must
// live as long as the button does.
Engine::Button& Bound(Engine::Transform& parent, const std::string& caption, const Engine::RectPlacement& at,
                      std::function<void()> onClick) {
	Engine::Button& button = MakeButton(parent, caption, at);
	button.onClick.AddListener(std::move(onClick));
	return button;
}

// Looks the manager up at the moment of the click, so the buttons can be built before it exists.
// Without an instance the click does nothing.
void WithGame(void (GameManager::*operation)()) {
	if (GameManager* const game = GameManager::Instance()) {
		(game->*operation)();
	}
}

// A banner across the middle of the screen, a caption under it and one button.
Engine::Button& ResultScreen(Engine::Transform& screen, const std::string_view title, const Engine::Color& colour,
                             const std::string& caption, InterfaceManager& screens) {
	Engine::Image& banner = Box(screen, "Banner", At(0.0f, 60.0f, 405.0f, 120.0f), colour);
	Label(banner.transform(), "Title", Filling(), title, 40.0f);
	// Next and Retry make the same call. The two result screens differ only in title, colour and
	// caption.
	return Bound(screen, caption, At(0.0f, -120.0f, 180.0f, 56.0f), [&screens] { screens.RequestAd(); });
}

void BuildMenu(Engine::Transform& screen, InterfaceManager& screens, SampleGameScenes::GameParts& parts) {
	Label(screen, "Title", At(0.0f, 200.0f, 380.0f, 60.0f), "SAMPLE GAME", 44.0f);
	Label(screen, "Hint", At(0.0f, -220.0f, 380.0f, 40.0f), "Tap to play", 28.0f);
	parts.OpenSettings =
	    &Bound(screen, "Settings", At(130.0f, 320.0f, 120.0f, 44.0f), [&screens] { screens.OpenSettings(); });
}

void BuildInGame(Engine::Transform& screen, SampleGameScenes::GameParts& parts) {
	Label(screen, "Hint", At(0.0f, 200.0f, 380.0f, 40.0f), "Win or lose the level", 26.0f);
	parts.Win = &Bound(screen, "Win", At(-90.0f, -280.0f, 150.0f, 56.0f), [] { WithGame(&GameManager::Win); });
	parts.Lose = &Bound(screen, "Lose", At(90.0f, -280.0f, 150.0f, 56.0f), [] { WithGame(&GameManager::Lose); });
}

// One switch: its on and off pictures side by side, the button over both.
Engine::Button& Switch(Engine::Transform& panel, const std::string& caption, const float y,
                       Engine::Handle<Engine::SceneObject>& on, Engine::Handle<Engine::SceneObject>& off) {
	Engine::Button& button = MakeButton(panel, caption, At(-50.0f, y, 160.0f, 50.0f));
	Engine::Image& onPicture = Box(panel, caption + "On", At(90.0f, y, 80.0f, 40.0f), GOOD);
	Label(onPicture.transform(), "Caption", Filling(), "ON", 22.0f);
	// Takes the same place as the ON picture, to the right of the button. Both are active when
	// built, and choosing which one shows is left to the holder of the two handles.
	Engine::Image& offPicture = Box(panel, caption + "Off", At(90.0f, y, 80.0f, 40.0f), SWITCH_OFF);
	Label(offPicture.transform(), "Caption", Filling(), "OFF", 22.0f);
	// Written through the references into the settings component's own fields, which BuildSettings
	// passes in.
	on = &onPicture.sceneObject();
	off = &offPicture.sceneObject();
	return button;
}

void BuildSettings(Engine::Transform& screen, InterfaceManager& screens, SampleGameScenes::GameParts& parts) {
	Engine::Image& panel = Box(screen, "Panel", At(0.0f, 0.0f, 340.0f, 380.0f), PANEL);
	Label(panel.transform(), "Title", At(0.0f, 150.0f, 300.0f, 50.0f), "SETTINGS", 34.0f);
	// Added before the switches, because they store their picture handles in it.
	SettingsUI& settings = panel.sceneObject().AddComponent<SettingsUI>();
	parts.Sound = &Switch(panel.transform(), "Sound", 70.0f, settings.sound_slider_on, settings.sound_slider_off);
	parts.Vibration =
	    &Switch(panel.transform(), "Vibration", 5.0f, settings.vibration_slider_on, settings.vibration_slider_off);
	parts.Sound->onClick.AddListener([&settings] { settings.OnSoundClick(); });
	parts.Vibration->onClick.AddListener([&settings] { settings.OnVibrationClick(); });
	parts.Privacy =
	    &Bound(panel.transform(), "Privacy", At(0.0f, -65.0f, 240.0f, 50.0f), [&screens] { screens.ShowGDPR(); });
	parts.CloseSettings =
	    &Bound(panel.transform(), "Close", At(0.0f, -140.0f, 240.0f, 50.0f), [&screens] { screens.CloseSettings(); });
	// The panel grows and lightens as it opens; closing shrinks it and darkens it back before it is hidden.
	using namespace Animation::TweenWidgets;
	// The target scale comes first and the starting scale second: opening goes from 0.6 to 1,
	// closing from 1 to 0.6. Keep the pairs mirrored, or the panel jumps in size between closing
	// and opening.
	panel.sceneObject().AddComponent<TweenAppear>().SetSettings({0.3f, 0.0f, {1.0f, 1.0f, 1.0f}, {0.6f, 0.6f, 1.0f}});
	panel.sceneObject().AddComponent<TweenDisappear>().SetSettings(
	    {0.3f, 0.0f, {0.6f, 0.6f, 1.0f}, {1.0f, 1.0f, 1.0f}});
	// The zero comes before the 0.3 here, the reverse of the two scale tweens, so the numbers
	// cannot be copied across as they stand.
	panel.sceneObject().AddComponent<TweenColor>().SetSettings({PANEL, PANEL_OPEN, 0.0f, 0.3f});
	parts.Settings = &settings;
}

void BuildLevel(Engine::Transform& screen) {
	Engine::Text& label = Label(screen, "LevelNumber", At(0.0f, 260.0f, 300.0f, 50.0f), "", 32.0f);
	// The label is built without a number; the component on the same object is there to supply it.
	label.sceneObject().AddComponent<UIWidget::LevelText>();
}

// The counter top left with its icon, and the burst flying to it from the middle of the screen.
void BuildCoins(Engine::Transform& screen, InterfaceManager& screens) {
	Engine::Image& icon = Box(screen, "CoinIcon", At(-170.0f, 320.0f, 30.0f, 30.0f), COIN);
	icon.SetRaycastTarget(false);
	Engine::Text& count = Label(screen, "CoinCount", At(-100.0f, 320.0f, 100.0f, 40.0f), "0", 28.0f, COIN);
	// Left-aligned, so a longer number grows away from the icon. The text begins at x -150 and the
	// icon ends at -155.
	count.SetAlignment(Engine::TextAnchor::MiddleLeft);
	Tarvo::Widgets::CountingText& counter = count.sceneObject().AddComponent<Tarvo::Widgets::CountingText>();

	Engine::Image& coin = Box(screen, "Coin", At(0.0f, 0.0f, 22.0f, 22.0f), COIN);
	coin.SetRaycastTarget(false);
	// Serves only as the original for the spawner's pool, so it must not show in the middle of the
	// screen itself.
	coin.sceneObject().SetActive(false);
	Engine::RectTransform& burst = Engine::CreateRect("CoinBurst", screen, At(0.0f, 0.0f, 10.0f, 10.0f));
	// The spawner is added and set up while its object is inactive, so it cannot wake without its
	// coin, count and destination. The object is switched on again only after the last of the
	// three is set.
	burst.sceneObject().SetActive(false);
	Tarvo::Widgets::SpriteBurstSpawner& spawner =
	    burst.sceneObject().AddComponent<Tarvo::Widgets::SpriteBurstSpawner>();
	spawner.m_PooledObject = &coin.sceneObject();
	spawner.m_InitialCount = 20;
	spawner.m_DestinationTransform = &icon.transform();
	burst.sceneObject().SetActive(true);

	CoinAnimation_Spread& spread = screen.sceneObject().AddComponent<CoinAnimation_Spread>();
	spread.m_SpriteBurstSpawner = &spawner;
	spread.m_CoinCountingText = &counter;
	// The same icon is the burst's destination, so the coins land on the picture that bumps.
	spread.m_CoinIconToBump = &icon.sceneObject();
	// Goes on the manager's object and not on the coins canvas, so hiding that canvas does not
	// switch this component off.
	screens.sceneObject().AddComponent<SpreadCoinAnimation>().m_Spread = &spread;
}
} // namespace

// The order of creation is the drawing order, so a new canvas goes before the settings unless it
// should cover them. Each screen is filled straight after it is made, and the buttons in parts are
// set along the way.
void BuildCanvases(InterfaceManager& screens, Engine::Transform& canvas, SampleGameScenes::GameParts& parts) {
	Engine::Transform& menu = Screen(canvas, "CNV_MENU");
	BuildMenu(menu, screens, parts);
	Engine::Transform& inGame = Screen(canvas, "CNV_INGAME");
	BuildInGame(inGame, parts);
	Engine::Transform& win = Screen(canvas, "CNV_WIN");
	parts.Next = &ResultScreen(win, "LEVEL COMPLETE", GOOD, "Next", screens);
	Engine::Transform& lose = Screen(canvas, "CNV_LOSE");
	parts.Retry = &ResultScreen(lose, "LEVEL FAILED", BAD, "Retry", screens);
	Engine::Transform& level = Screen(canvas, "CNV_LEVEL");
	BuildLevel(level);
	Engine::Transform& coins = Screen(canvas, "CNV_COINS");
	BuildCoins(coins, screens);
	// Last, so it is drawn over the others.
	Engine::Transform& settings = Screen(canvas, "CNV_SETTINGS");
	BuildSettings(settings, screens, parts);
	// Handed over only once every screen is filled, so the manager never receives a half-built
	// canvas from here.
	screens.m_CNV_MENU = &menu.sceneObject();
	screens.m_CNV_INGAME = &inGame.sceneObject();
	screens.m_CNV_WIN = &win.sceneObject();
	screens.m_CNV_LOSE = &lose.sceneObject();
	screens.m_CNV_SETTINGS = &settings.sceneObject();
	screens.m_CNV_LEVEL = &level.sceneObject();
	screens.m_CNV_COINS = &coins.sceneObject();
}
} // namespace Quennel::GameTemplate::Snippets::Demo::Detail

#include "InterfaceWidgets.h"

#include "CanvasParts.h"

#include "game/brenk/AudioEvents.h"
#include "game/brenk/CoinManager.h"
#include "game/brenk/CurrenciesManager.h"
#include "game/brenk/KeyManager.h"

#include "toolkit/widgets/CountingText.h"
#include "toolkit/widgets/FlashEffect.h"
#include "toolkit/widgets/Shaker.h"
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Mirrowick::Brenk::Detail {
namespace {
constexpr const char* COIN_SPRITE = "Coins";
// Over the screens and their authored canvases, under the flash.
constexpr int BURSTS_SORTING_ORDER = 40;
constexpr int FLASH_SORTING_ORDER = 50;

// A canvas of its own over the screens, so what flies or flashes there is drawn over all of them.
Engine::SceneObject& Layer(Engine::Transform& root, std::string name, const int sortingOrder) {
	Engine::SceneObject& layer = Area(root, std::move(name), {});
	layer.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
	return layer;
}

// The burst of counter: pooled copies of sprite (the coin picture, or a plain gold chip without one) fly from
// wherever they start to destination, over every screen.
Tarvo::Widgets::SpriteBurstSpawner& Burst(Engine::Transform& root, const std::string& name,
                                          Engine::Transform& destination, const std::string& sprite,
                                          const AudioEvents reachSound) {
	Engine::SceneObject& layer = Layer(root, name + "Burst", BURSTS_SORTING_ORDER);
	layer.SetActive(false);
	Engine::SceneObject& model = Area(layer.transform(), name + "Sprite", {0.5f, 0.5f, 0.5f, 0.5f});
	Engine::RectTransform::Of(model.transform()).SetSizeDelta({26.0f, 26.0f});
	Engine::Image& picture = model.AddComponent<Engine::Image>();
	picture.SetSprite(sprite);
	picture.SetColor(sprite.empty() ? GOLD : Engine::Color::white);
	picture.SetRaycastTarget(false);
	model.SetActive(false);
	Tarvo::Widgets::SpriteBurstSpawner& spawner = layer.AddComponent<Tarvo::Widgets::SpriteBurstSpawner>();
	spawner.m_PooledObject = &model;
	spawner.m_InitialCount = 24;
	spawner.m_DestinationTransform = &destination;
	spawner.m_ReachSoundEvent = static_cast<int>(reachSound);
	layer.SetActive(true);
	return spawner;
}

// A counter's spawn point: the middle of the screen, where the win and reward panels are.
Engine::Transform& SpawnPoint(Engine::Transform& root, const std::string& name) {
	return Area(root, name + "Spawn", {0.5f, 0.5f, 0.5f, 0.5f}).transform();
}
} // namespace

void BuildCoinCounter(Engine::Transform& root, InterfaceManager& screens) {
	Engine::SceneObject& coins = Screen(root, "CNV_COINS");
	Engine::SceneObject& icon = Area(coins.transform(), "CoinIcon", {0.64f, 0.95f, 0.71f, 0.99f});
	Engine::Image& iconImage = icon.AddComponent<Engine::Image>();
	iconImage.SetSprite(COIN_SPRITE);
	iconImage.SetRaycastTarget(false);
	Engine::Text& label = Label(coins.transform(), "CoinText", {0.72f, 0.95f, 0.97f, 0.99f}, "0", 24.0f, GOLD);
	Tarvo::Widgets::CountingText& counting = label.sceneObject().AddComponent<Tarvo::Widgets::CountingText>();
	CoinManager& counter = coins.AddComponent<CoinManager>();
	counter.m_CountingMoney = &counting;
	counter.m_SpriteBurstSpawner = &Burst(root, "Coin", icon.transform(), COIN_SPRITE, AudioEvents::Coin_Reached);
	counter.m_SpawnPosition = &SpawnPoint(root, "Coin");
	screens.m_CNV_COINS = &coins;
}

void BuildKeyCounter(Engine::Transform& root, InterfaceManager& screens) {
	Engine::SceneObject& keys = Screen(root, "CNV_Key");
	Engine::Text& label = Label(keys.transform(), "KeyText", {0.03f, 0.88f, 0.3f, 0.93f}, "0/3", 24.0f, GOLD);
	// The key counter bumps its label; it counts nothing.
	Tarvo::Widgets::CountingText& bumped = label.sceneObject().AddComponent<Tarvo::Widgets::CountingText>();
	KeyManager& counter = keys.AddComponent<KeyManager>();
	counter.m_KeyCountText = &label;
	counter.m_CountingMoney = &bumped;
	counter.m_SpriteBurstSpawner = &Burst(root, "Key", label.transform(), "", AudioEvents::Key_Collect);
	counter.m_SpawnPosition = &SpawnPoint(root, "Key");
	screens.m_CNV_Key = &keys;
}

void BuildCurrencies(const InterfaceManager& screens) {
	CurrenciesManager& currencies = Engine::SceneObject::Create("CurrenciesManager").AddComponent<CurrenciesManager>();
	if (const Engine::SceneObject* const coins = screens.m_CNV_COINS.Get()) {
		currencies.m_CoinManager = coins->GetComponent<CoinManager>();
	}
	if (const Engine::SceneObject* const keys = screens.m_CNV_Key.Get()) {
		currencies.m_KeyManager = keys->GetComponent<KeyManager>();
	}
}

void BuildFlashAndShaker(Engine::Transform& root, InterfaceManager& screens) {
	Engine::SceneObject& flash = Layer(root, "Flash", FLASH_SORTING_ORDER);
	flash.SetActive(false);
	Engine::Image& image = flash.AddComponent<Engine::Image>();
	// Clear until a flash sets its colour.
	image.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
	image.SetRaycastTarget(false);
	screens.m_Flash = &flash.AddComponent<Tarvo::Widgets::FlashEffect>();
	flash.SetActive(true);
	screens.m_Shaker = &root.sceneObject().AddComponent<Tarvo::Widgets::Shaker>();
}
} // namespace Mirrowick::Brenk::Detail

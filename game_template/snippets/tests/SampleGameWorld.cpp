/*
 * Builds the sample scene in code and gives the tests short ways to act on it and to read it as
 * text. The constructor creates the objects in an order their start-up relies on and then runs one
 * frame, which enters the menu and builds the first level. Tap feeds the control hub directly,
 * while Shown, Levels and StoredLevel read the canvases, the level parent and the preference store
 * without changing them.
 */
#include "SampleGameWorld.h"

#include "game_template/save_system/Serializer.h"

#include "mobile_services/testing/FakeAds.h"
#include "toolkit/controls/ControlManager.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PreferenceStore.h"

namespace Quennel::GameTemplate::Snippets::Testing {
SampleGameWorld::SampleGameWorld() {
	for (const char* level : {"Level_A", "Level_B"}) {
		// The lambda copies the pointer, which stays valid because it points to a string literal.
		Engine::Templates::Register(level,
		                            [level]() -> Engine::SceneObject& { return Engine::SceneObject::Create(level); });
	}
	States = &Engine::SceneObject::Create("States").AddComponent<StateManager>();
	// Subscribed before the game manager exists, so the opening MENU is the first element of
	// Entered.
	m_Entries = States->UpdateStateChange.Subscribe([this](const State state) { Entered.push_back(state); });
	TheLibrary = &Engine::SceneObject::Create("Library").AddComponent<Library>();
	TheLibrary->m_Levels = {"Level_A", "Level_B"};
	Engine::SceneObject& interfaceObject = Engine::SceneObject::Create("Interface");
	Screens = &interfaceObject.AddComponent<InterfaceManager>();
	Coins = &interfaceObject.AddComponent<RecordingCoins>();
	// The order of these calls is the order in which Shown lists the names, so the expected
	// strings in the tests depend on it.
	Screens->m_CNV_MENU = Canvas("MENU");
	Screens->m_CNV_INGAME = Canvas("INGAME");
	Screens->m_CNV_WIN = Canvas("WIN");
	Screens->m_CNV_LOSE = Canvas("LOSE");
	Screens->m_CNV_SETTINGS = Canvas("SETTINGS");
	Screens->m_CNV_LEVEL = Canvas("LEVEL");
	Screens->m_CNV_COINS = Canvas("COINS");
	TheGameType.m_name = "Sample";
	Engine::SceneObject& gameObject = Engine::SceneObject::Create("Game");
	// Adding the component to an inactive object delays its start-up until gameType is assigned;
	// otherwise it would log the missing game type.
	gameObject.SetActive(false);
	Game = &gameObject.AddComponent<GameManager>();
	Game->gameType = &TheGameType;
	gameObject.SetActive(true);
	Engine::SceneObject& levelObject = Engine::SceneObject::Create("LevelManager");
	// Differs from the parent's position, so a test can tell which of the two a level is placed
	// by.
	levelObject.transform().SetPosition({0.0f, 0.0f, 5.0f});
	Levelling = &levelObject.AddComponent<LevelManager>();
	Levelling->m_Parent = &Engine::SceneObject::Create("Levels").transform();
	// Runs last because entering the menu builds a level under m_Parent. The canvases are still
	// off afterwards, since they switch one frame later.
	World.Sdk.Loop.Step();
}

// Members are destroyed in reverse order of declaration: m_Entries goes before Entered, which its
// callback writes to, and World goes last.
SampleGameWorld::~SampleGameWorld() = default;

Engine::Handle<Engine::SceneObject> SampleGameWorld::Canvas(const char* const name) {
	Engine::SceneObject& canvas = Engine::SceneObject::Create(name);
	// Starts hidden, so a canvas appears in Shown only once the screen manager has switched it on.
	canvas.SetActive(false);
	m_Canvases.emplace_back(&canvas);
	return m_Canvases.back();
}

void SampleGameWorld::Tap() {
	Tarvo::Controls::ControlManager& controls = Tarvo::Controls::ControlManager::Instance();
	// Goes straight to the hub, so no frame passes. The first tap is pressed at 10.0 and released
	// at 10.05; the next begins at 11.0, which keeps successive taps apart.
	controls.NotifyInputPressed(0, {300, 300}, m_Stamp);
	controls.NotifyInputReleased(0, {300, 300}, m_Stamp + 0.05f);
	m_Stamp += 1.0f;
}

std::string SampleGameWorld::Shown() const {
	std::string shown;
	for (const Engine::Handle<Engine::SceneObject>& canvas : m_Canvases) {
		if (canvas.Get()->activeSelf()) {
			shown += (shown.empty() ? "" : " ") + canvas.Get()->name();
		}
	}
	return shown;
}

std::string SampleGameWorld::Levels() const {
	std::string names;
	const Engine::Transform& parent = *Levelling->m_Parent.Get();
	for (int i = 0; i < parent.childCount(); ++i) {
		names += (names.empty() ? "" : " ") + parent.GetChild(i)->sceneObject().name();
	}
	return names;
}

int SampleGameWorld::StoredLevel() {
	if (!Engine::PreferenceStore::HasKey("SAVE")) {
		return -1;
	}
	const std::unique_ptr<Data> stored =
	    SaveSystem::Serializer::Deserialize<Data>(Engine::PreferenceStore::GetString("SAVE"));
	// Text that yields no record gives -1, the same as a missing key, so 0 always means a record
	// that was read.
	return stored != nullptr ? stored->level : -1;
}

void SampleGameWorld::StartFakeAds() {
	namespace Toolkit = Tarvo::MobileToolkit;
	Toolkit::Testing::StartFakeAds(World, Toolkit::Testing::FakeAdSettings());
	// Three seconds of frames let the fake interstitial load before the assertion below requires
	// it.
	World.Sdk.StepSeconds(3.0);
	ASSERT_TRUE(Toolkit::Ads::AdManager::IsAdReady(Toolkit::Ads::AdType::Interstitial));
}

void SampleGameWorld::PlayFromMenu() {
	// A failed assertion leaves only this helper, and the calling test goes on with its next
	// statement.
	ASSERT_EQ(States->GetState(), State::MENU);
	Tap();
	ASSERT_EQ(States->GetState(), State::INGAME);
}
} // namespace Quennel::GameTemplate::Snippets::Testing

#pragma once

#include "game_template/snippets/GameManager.h"
#include "game_template/snippets/InterfaceManager.h"
#include "game_template/snippets/LevelManager.h"
#include "game_template/snippets/Library.h"

#include "game_template/coin_widgets/ICoinAnimation.h"
#include "game_template/core/GameType.h"
#include "game_template/core/StateManager.h"

#include "mobile_services/testing/ToolkitTestWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quennel::GameTemplate::Snippets::Testing {
/// A coin display writing what it was asked into a list.
class RecordingCoins : public Engine::Behaviour, public Widgets::Animations::ICoinAnimation {
public:
	void Play(const int amountToEarn) override { Calls.push_back("Play " + std::to_string(amountToEarn)); }
	void IncreaseCoinCount(const int amount) override { Calls.push_back("Count to " + std::to_string(amount)); }
	void SetCoinText(const double amount) override {
		Calls.push_back("Show " + std::to_string(static_cast<int>(amount)));
	}
	std::vector<std::string> Calls;
};

/// The sample game's scene in its authored order (state manager, Library with the levels "Level_A" and "Level_B",
/// screen manager with its canvases and coin display, game manager, level manager), its first frame run, 50 frames
/// a second.
class SampleGameWorld : public ::testing::Test {
protected:
	SampleGameWorld();
	~SampleGameWorld() override;

	/// A press and release of one finger at once.
	void Tap();
	/// The canvases active now, in the order menu, in-game, win, lose, settings, level, coins.
	[[nodiscard]] std::string Shown() const;
	/// The names of the levels under the level parent, in order.
	[[nodiscard]] std::string Levels() const;
	/// The level index stored under "SAVE" (-1 without a stored record).
	[[nodiscard]] static int StoredLevel();
	/// Starts the ad manager on the fake platform and waits until its interstitial is loaded.
	void StartFakeAds();
	/// A level started from the menu with the tap.
	void PlayFromMenu();

	Tarvo::MobileToolkit::Testing::ToolkitTestWorld World;
	Engine::Testing::LogCapture Log;
	StateManager* States = nullptr;
	Library* TheLibrary = nullptr;
	InterfaceManager* Screens = nullptr;
	RecordingCoins* Coins = nullptr;
	GameManager* Game = nullptr;
	LevelManager* Levelling = nullptr;
	std::vector<State> Entered;
	GameType TheGameType;

private:
	Engine::Handle<Engine::SceneObject> Canvas(const char* name);

	std::vector<Engine::Handle<Engine::SceneObject>> m_Canvases;
	Engine::Subscription m_Entries;
	float m_Stamp = 10.0f;
};
} // namespace Quennel::GameTemplate::Snippets::Testing

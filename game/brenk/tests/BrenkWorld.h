#pragma once

#include "game/brenk/GameManager.h"
#include "game/brenk/Library.h"

#include "game_template/core/GameType.h"
#include "game_template/core/StateManager.h"

#include "mobile_services/testing/FakeAds.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace BrenkTests {
/// A fresh engine with its own store, SDK records and assets: a Library of six passenger and two wagon skins.
class BrenkWorld : public testing::Test {
protected:
	BrenkWorld() {
		std::filesystem::create_directories(m_Assets.Path() / "Resources/Skins");
		WriteResource("MTAnalyticsSettings", R"({"SendAnalyticsInDebug": true})");
		for (const char* skin : {"P0", "P1", "P2", "P3", "P4", "P5", "W0", "W1"}) {
			WriteResource(std::string("Skins/") + skin, "{}");
		}
		WriteResource("Library", R"({"PassengerSkins": ["Skins/P0", "Skins/P1", "Skins/P2", "Skins/P3", "Skins/P4",
		                             "Skins/P5"], "WagonSkins": ["Skins/W0", "Skins/W1"],
		                             "ShopPassengerSkinPrices": [0, 250, 500]})");
		Sdk.Environment.Set("BRENK_ASSETS_DIR", m_Assets.Path().string());
		Engine::Resources::ResetForTests();
		Engine::PreferenceStore::ReloadForTests();
		m_GameType.m_name = "Brenk";
	}
	~BrenkWorld() override {
		Loop.reset();
		Engine::PreferenceStore::ReloadForTests();
		Engine::Resources::ResetForTests();
	}

	void WriteResource(const std::string& name, const std::string& json) {
		std::filesystem::create_directories((m_Assets.Path() / "Resources" / name).parent_path());
		std::ofstream(m_Assets.Path() / "Resources" / (name + ".json")) << json;
	}

	/// The game scene in creation order: state manager, Library, then the game manager bound to the game type.
	Mirrowick::Brenk::GameManager& CreateGame() {
		States = &Engine::SceneObject::Create("States").AddComponent<Quennel::GameTemplate::StateManager>();
		TheLibrary = &Engine::SceneObject::Create("Library").AddComponent<Mirrowick::Brenk::Library>();
		Engine::SceneObject& game = Engine::SceneObject::Create("Game");
		game.SetActive(false);
		Mirrowick::Brenk::GameManager& manager = game.AddComponent<Mirrowick::Brenk::GameManager>();
		manager.gameType = &m_GameType;
		game.SetActive(true);
		return manager;
	}

	/// The next launch: the store read again from its file, no record current.
	void Relaunch() {
		Loop.reset();
		Engine::PreferenceStore::ReloadForTests();
		Engine::Resources::ResetForTests();
		Loop.emplace();
	}

	/// The ad flow on the fake platform, its interstitial and rewarded videos loaded; its overlays are answered with
	/// Tarvo::MobileToolkit::Testing::Press.
	void StartAds() {
		using namespace Tarvo::MobileToolkit;
		Ads::AdPlatformRegistry::Register<Ads::EditorFakeAds::EditorFakeAdsPlatform>();
		WriteResource("MTAdSettings", Testing::FakeAdSettings());
		Engine::SceneObject& ads = Engine::SceneObject::Create("Ads");
		Engine::Object::KeepAcrossSceneLoads(&ads);
		ads.AddComponent<Ads::AdManager>();
		Loop->Start(Ads::AdManager::Preinitialize());
		Ads::AdManager::Initialize();
		Sdk.StepSeconds(3.0);
		ASSERT_TRUE(Ads::AdManager::IsAdReady(Ads::AdType::Interstitial));
		ASSERT_TRUE(Ads::AdManager::IsAdReady(Ads::AdType::RewardedVideo));
	}

	[[nodiscard]] static std::string Stored() { return Engine::PreferenceStore::GetString("SAVE", "#NULL#"); }

	Sdks::Testing::SdkTestEnvironment Sdk;
	std::optional<Engine::Testing::TestLoop> Loop{std::in_place};
	Quennel::GameTemplate::StateManager* States = nullptr;
	Mirrowick::Brenk::Library* TheLibrary = nullptr;

private:
	Engine::Testing::TemporaryFolder m_Assets;
	Quennel::GameTemplate::GameType m_GameType;
};
} // namespace BrenkTests

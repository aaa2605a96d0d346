/*
 * Gives each calendar test its own assets folder, preference store, time zone and save record, and
 * a reward type that notes its claims. A test sets the record through m_Record and fixes the
 * clock, calls BuildPanel, then drives the controller and reads m_Claims, m_Log or the scene. The
 * destructor resets the process-wide state, so nothing carries over to the next test.
 */
#pragma once

#include "game_template/daily_reward/BaseDailyRewardData.h"
#include "game_template/daily_reward/DailyBox.h"
#include "game_template/daily_reward/DailyBoxManager.h"
#include "game_template/daily_reward/DailyRewardAdButton.h"
#include "game_template/daily_reward/DailyRewardController.h"

#include "game_template/save_system/BaseData.h"
#include "game_template/save_system/Save.h"

#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/app/LocalClock.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Quennel::DailyRewardSystem::Testing {
/// A day's reward that writes its claims into a shared list.
class RecordingReward : public BaseDailyRewardData {
public:
	// Only the list's address is kept, so the list has to outlive the reward.
	RecordingReward(std::string name, std::vector<std::string>& claims) : m_Name(std::move(name)), m_Claims(&claims) {}
	bool m_Available = true;
	[[nodiscard]] bool Available() const override { return m_Available; }
	void Claim(const bool withAd, Engine::Transform& transform) const override {
		// Produces entries such as "claim reward3 with ad at Box3", where the box name comes from
		// the transform passed in.
		m_Claims->push_back("claim " + m_Name + (withAd ? " with ad" : "") + " at " + transform.sceneObject().name());
	}

private:
	std::string m_Name;
	std::vector<std::string>* m_Claims;
};

/// A fresh engine and store with a loaded record, a fixed local clock in a time zone east of UTC, and a panel of
/// `boxes` day boxes whose rewards are worth 10, 20, 30, ...
class DailyRewardTest : public ::testing::Test {
protected:
	// The zone is nine hours ahead of UTC, so a local day starts at 15:00 UTC of the day before,
	// and mixing up the two clocks would change the result.
	DailyRewardTest() {
		m_Environment.Set("TZ", "Asia/Tokyo");
		// Makes the C library pick up the changed TZ variable.
		tzset();
		std::filesystem::create_directories(m_Assets.Path() / "Resources");
		m_Sdk.Environment.Set("BRENK_ASSETS_DIR", m_Assets.Path().string());
		// The resets come after the folder is set and before the record is loaded, so no data of
		// an earlier test is used.
		Engine::Resources::ResetForTests();
		Engine::PreferenceStore::ReloadForTests();
		// The tests change through this pointer what the calendar reads through
		// BaseData::Instance().
		m_Record = &SaveSystem::Save::Load<SaveSystem::BaseData>(nullptr, SaveSystem::Save::KEYNAME);
	}
	~DailyRewardTest() override {
		// Drops the fixed time. The members are still alive here, since they are destroyed after
		// this body.
		Engine::LocalClock::SetNowForTests(std::nullopt);
		Engine::PreferenceStore::ReloadForTests();
		Engine::Resources::ResetForTests();
		m_Environment.Set("TZ", "");
		tzset();
	}

	void BuildPanel(int boxes);
	[[nodiscard]] std::string Statuses() const;
	[[nodiscard]] std::string Days() const;
	void WriteResource(const std::string& name, const std::string& text) const {
		// The temporary stream closes at the end of the statement, so the file is complete on
		// return; binary mode keeps line ends as given.
		std::ofstream(m_Assets.Path() / "Resources" / name, std::ios::binary) << text;
	}

	// Each step advances 0.1 s, which the tests use to count up to the hide delay.
	Engine::Testing::TestLoop m_Loop{0.1f};
	Engine::Testing::TemporaryFolder m_Assets;
	Sdks::Testing::SdkTestEnvironment m_Sdk;
	Engine::Testing::ScopedEnvironment m_Environment;
	Engine::Testing::LogCapture m_Log;
	SaveSystem::BaseData* m_Record = nullptr;
	// Declared before m_Rewards, so it is destroyed after the rewards that point to it.
	std::vector<std::string> m_Claims;
	std::vector<std::unique_ptr<RecordingReward>> m_Rewards;
	// This pointer and the ones below refer to components owned by the scene; they are set by
	// BuildPanel and dangle once the panel is destroyed.
	DailyRewardController* m_Controller = nullptr;
	Tarvo::Widgets::RewardedAdButton* m_RewardedButton = nullptr;
	DailyRewardAdButton* m_AdButton = nullptr;
	std::vector<DailyBox*> m_Boxes;
};
} // namespace Quennel::DailyRewardSystem::Testing

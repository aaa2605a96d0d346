/*
 * Tests the data manager against a preference store kept in a temporary folder: coin limits and
 * events, the rule of one manager at a time, and applying a loaded record's haptics switch.
 * CoreDataManager counts its loads in s_Loads and loads a CoreRecord through Save. The fixture
 * points the data folder at the temporary one and reloads the store before each test, so no test
 * sees another's record.
 */
#include "meta_packages/template_core/BaseDataManager.h"
#include "meta_packages/template_core/Save.h"

#include "mobile_services/native_bridge/HapticsManager.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <limits>

using Tarvo::Templates::Core::BaseData;
using Tarvo::Templates::Core::BaseDataManager;
using Tarvo::Templates::Core::Save;

namespace {
class CoreRecord final : public BaseData {
public:
	[[nodiscard]] std::string_view XmlTypeName() const override { return "CoreRecord"; }
};

int s_Loads = 0;

class CoreDataManager final : public BaseDataManager {
protected:
	void LoadData() override {
		++s_Loads;
		Save::Load<CoreRecord>(nullptr, Save::KEYNAME);
	}
};

class DataWorld : public testing::Test {
protected:
	DataWorld() {
		Engine::Reflection::TypeRegistry::Register<CoreRecord, BaseData>("CoreRecord",
		                                                                 [] { Save::SetSaveType<CoreRecord>(); });
		// Must come before the reload, so that the store is read from the temporary folder.
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		Engine::PreferenceStore::ReloadForTests();
		// The counter is shared by all tests in this program, so each starts it from zero.
		s_Loads = 0;
	}
	~DataWorld() override { Engine::PreferenceStore::ReloadForTests(); }

	Engine::Testing::TestLoop Loop;

private:
	Engine::Testing::TemporaryFolder m_Folder;
	// Declared after m_Folder and so destroyed first: the environment is let go before the folder
	// it names.
	Engine::Testing::ScopedEnvironment m_Environment;
};
} // namespace

TEST_F(DataWorld, CoinsSpentPastZeroLeaveNoneAndReportTheRequestedAmount) {
	auto& manager = Engine::SceneObject::Create("Data").AddComponent<CoreDataManager>();
	Engine::Testing::EventRecorder<int32_t> spent;
	Engine::Testing::EventRecorder<int32_t, std::optional<Engine::Vector3>> earned;
	const Engine::Subscription spentSeen = manager.OnCoinsSpent.Subscribe(spent.Handler());
	const Engine::Subscription earnedSeen = manager.OnCoinsEarned.Subscribe(earned.Handler());
	manager.WinCoins(100, Engine::Vector3{1, 2, 3});
	Engine::Testing::LogCapture log;
	// 100 less 150 would be -50, so the balance stops at 0 with a warning, while the event still
	// carries the 150 asked for.
	manager.SpendCoins(150);
	EXPECT_EQ(manager.Coins(), 0);
	EXPECT_EQ(log.Count(Engine::LogType::Warning,
	                    "[DataManager] Coins have been set to a negative value. Did you spend too many?"),
	          1);
	ASSERT_EQ(spent.Count(), 1u);
	EXPECT_EQ(std::get<0>(spent.Calls()[0]), 150);
	ASSERT_EQ(earned.Count(), 1u);
	EXPECT_EQ(std::get<1>(earned.Calls()[0])->y, 2);

	// From 0 this reaches the int32_t maximum exactly; the 5 after it would overflow, so the
	// balance stays there.
	manager.WinCoins(std::numeric_limits<int32_t>::max());
	manager.WinCoins(5);
	EXPECT_EQ(manager.Coins(), std::numeric_limits<int32_t>::max());
}

TEST_F(DataWorld, ASecondDataManagerDestroysItsObjectWithoutLoading) {
	Engine::SceneObject::Create("Data").AddComponent<CoreDataManager>();
	// A handle rather than a reference, because the object destroys itself while the component is
	// being added and the handle then reads empty.
	Engine::Handle<Engine::SceneObject> second(Engine::SceneObject::Create("Data 2"));
	second.Get()->AddComponent<CoreDataManager>();
	EXPECT_FALSE(second);
	EXPECT_EQ(s_Loads, 1);
}

TEST_F(DataWorld, TheRecordsHapticsSwitchIsAppliedWhenLoaded) {
	// Made before the data manager, so it is there when the record is loaded.
	auto& haptics = Engine::SceneObject::Create("Haptics").AddComponent<Tarvo::MobileToolkit::Native::HapticsManager>();
	(void)haptics;
	CoreRecord stored;
	stored.Haptics = false;
	Save::SetSaveType<CoreRecord>();
	// Stored before the data manager exists, since adding that component triggers the load.
	Save::Store(stored, Save::KEYNAME);
	Engine::SceneObject::Create("Data").AddComponent<CoreDataManager>();
	EXPECT_FALSE(Tarvo::MobileToolkit::Native::HapticsManager::HapticsEnabled());
	EXPECT_FALSE(BaseData::Instance()->Haptics);
	// A different object from the local one, so the false came through the store.
	EXPECT_NE(BaseData::Instance(), &stored);
}

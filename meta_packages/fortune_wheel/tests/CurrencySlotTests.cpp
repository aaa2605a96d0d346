/*
 * Follows a currency prize from JSON to payout. Its text comes from its quantity, claiming without
 * a data manager logs one error, and claiming with one adds the coins and announces them without a
 * position. Preferences are kept in a temporary folder for the length of the test.
 */
#include "meta_packages/fortune_wheel/CurrencyBaseWheelSlot.h"
#include "meta_packages/template_core/BaseData.h"
#include "meta_packages/template_core/BaseDataManager.h"
#include "meta_packages/template_core/Save.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

using Tarvo::FortuneWheel::CurrencyBaseWheelSlot;
using Tarvo::Templates::Core::BaseData;
using Tarvo::Templates::Core::BaseDataManager;

namespace {
class PurseRecord final : public BaseData {
public:
	[[nodiscard]] std::string_view XmlTypeName() const override { return "PurseRecord"; }
};

// The least a concrete manager needs here: LoadData asks for the empty record type above.
class PurseManager final : public BaseDataManager {
protected:
	void LoadData() override { Tarvo::Templates::Core::Save::Load<PurseRecord>(nullptr, "SAVE"); }
};
} // namespace

TEST(CurrencyWheelSlot, ItReadsAsItsQuantityAndPaysItAsCoinsWithoutAPosition) {
	Engine::Testing::TemporaryFolder folder;
	Engine::Testing::ScopedEnvironment environment;
	environment.Set("BRENK_DATA_DIR", folder.Path().string());
	// Reloaded after the data folder is set, so that the store picks up the new location.
	Engine::PreferenceStore::ReloadForTests();
	// Registered before the manager is created, because its LoadData asks for a PurseRecord.
	Engine::Reflection::TypeRegistry::Register<PurseRecord, BaseData>(
	    "PurseRecord", [] { Tarvo::Templates::Core::Save::SetSaveType<PurseRecord>(); });
	Engine::Testing::TestLoop loop;
	CurrencyBaseWheelSlot slot;
	CurrencyBaseWheelSlot::FromJson(*Engine::Json::Parse(R"({"Image": "Coins", "Quantity": 250})"), slot);
	EXPECT_EQ(slot.Image, "Coins");
	EXPECT_EQ(slot.DisplayText(), "250");
	slot.SetDisplayText("a thousand");
	EXPECT_EQ(slot.DisplayText(), "250") << "the quantity is the text";

	{
		Engine::Testing::LogCapture log;
		// No manager exists yet, so this claim takes the failing path.
		slot.ClaimReward();
		EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "No data manager"), 1) << "skipped, not a crash";
	}
	auto& manager = Engine::SceneObject::Create("Data").AddComponent<PurseManager>();
	Engine::Testing::EventRecorder<int32_t, std::optional<Engine::Vector3>> earned;
	// Kept in a variable so that the subscription is still there when the claim below raises the
	// event.
	const Engine::Subscription seen = manager.OnCoinsEarned.Subscribe(earned.Handler());
	slot.ClaimReward();
	EXPECT_EQ(manager.Coins(), 250);
	ASSERT_EQ(earned.Count(), 1u);
	EXPECT_FALSE(std::get<1>(earned.Calls()[0]).has_value());
	// Runs while the temporary folder and the changed environment still exist, as both last to the
	// end of the scope.
	Engine::PreferenceStore::ReloadForTests();
}

/*
 * Tests skins, their manager and chest room rewards against the current save record. A skin's id
 * joins its number with its unlock method, and the record's UnlockedSkins list of ids decides what
 * is locked. The fixture gives each test an empty preference store in a temporary folder; Load
 * makes a record current and returns it, so tests can change it directly or watch Unlock change
 * it. Further tests cover a missing record, bad skin lists and loading from JSON assets.
 */
#include "meta_packages/template_core/Save.h"
#include "meta_packages/template_core/Skin.h"
#include "meta_packages/template_core/SkinChestRoomReward.h"
#include "meta_packages/template_core/SkinManager.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/SharedRandom.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>

using Tarvo::Templates::Core::BaseData;
using Tarvo::Templates::Core::BaseSkin;
using Tarvo::Templates::Core::Save;
using Tarvo::Templates::Core::Skin;
using Tarvo::Templates::Core::SkinChestRoomReward;
using Tarvo::Templates::Core::SkinManager;
using Tarvo::Templates::Core::SkinUnlockMethod;

namespace {
class SkinRecord final : public BaseData {
public:
	[[nodiscard]] std::string_view XmlTypeName() const override { return "SkinRecord"; }
};

// Returns by value. Tests keep the result in a local, because the manager is given only its
// address.
Skin MakeSkin(const SkinUnlockMethod method, const int32_t number) {
	Skin skin;
	skin.m_UnlockMethod = method;
	skin.m_ID = number;
	return skin;
}

std::vector<int32_t> Ids(const std::vector<const BaseSkin*>& skins) {
	std::vector<int32_t> ids;
	for (const BaseSkin* skin : skins) {
		ids.push_back(skin->GetID());
	}
	return ids;
}

// A fresh preference store holding no record; Load() makes one current.
class SkinWorld : public testing::Test {
protected:
	SkinWorld() {
		Engine::Reflection::TypeRegistry::Register<SkinRecord, BaseData>("SkinRecord",
		                                                                 [] { Save::SetSaveType<SkinRecord>(); });
		// Set before the reload, so the store is read from the empty temporary folder.
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		Engine::PreferenceStore::ReloadForTests();
	}
	~SkinWorld() override { Engine::PreferenceStore::ReloadForTests(); }

	static BaseData& Load() { return Save::Load<SkinRecord>(nullptr, Save::KEYNAME); }
	// The manager keeps the raw pointers, so the skins must outlive every query made on it.
	SkinManager& Manager(const std::vector<const BaseSkin*>& skins) {
		SkinManager& manager = Engine::SceneObject::Create("Skins").AddComponent<SkinManager>();
		manager.SetSkinList(skins);
		return manager;
	}

	Engine::Testing::TestLoop Loop;
	Engine::Testing::TemporaryFolder m_Folder;

private:
	Engine::Testing::ScopedEnvironment m_Environment;
};
} // namespace

// Each method starts its own block of ids: Shop starts at 100, so its number 3 is 100 + 3 = 103.
// The displayed index is the number without that offset.
TEST(SkinIds, AreTheNumberPlusTheMethodsOffset) {
	const struct Case {
		SkinUnlockMethod Method;
		int32_t Number;
		int32_t Id;
	} cases[] = {
	    {SkinUnlockMethod::ByDefault, 0, 0},   {SkinUnlockMethod::Shop, 3, 103},       {SkinUnlockMethod::Shop, 2, 102},
	    {SkinUnlockMethod::ChestRoom, 0, 200}, {SkinUnlockMethod::MysteryBox, 7, 307},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Id);
		const Skin skin = MakeSkin(c.Method, c.Number);
		EXPECT_EQ(skin.GetID(), c.Id);
		EXPECT_EQ(skin.GetDisplayedIndex(), c.Number);
	}
}

TEST_F(SkinWorld, QueriesReadTheLockStatesFromTheRecordAtTheCall) {
	const Skin classic = MakeSkin(SkinUnlockMethod::ByDefault, 0);
	const Skin red = MakeSkin(SkinUnlockMethod::Shop, 0);
	const Skin blue = MakeSkin(SkinUnlockMethod::Shop, 1);
	const SkinManager& manager = Manager({&classic, &red, &blue});
	BaseData& record = Load();
	// Unlocks classic (0) and red (100), leaving blue (101) as the one locked skin.
	record.UnlockedSkins = {0, 100};

	EXPECT_EQ(Ids(manager.GetSkins(SkinUnlockMethod::Shop)), (std::vector<int32_t>{100, 101}));
	EXPECT_EQ(Ids(manager.GetLockedSkins(SkinUnlockMethod::Shop)), (std::vector<int32_t>{101}));
	EXPECT_EQ(Ids(manager.GetLockedSkins()), (std::vector<int32_t>{101}));
	EXPECT_EQ(manager.GetSkin(101), &blue);
	EXPECT_EQ(manager.GetSkin(102), nullptr);

	// Changes the record without telling the manager, which would go unseen if the locked skins
	// were kept between calls.
	record.UnlockedSkins.push_back(101);
	EXPECT_TRUE(manager.GetLockedSkins(SkinUnlockMethod::Shop).empty()) << "read again, not kept";
	// With no Shop skin left to draw, the result is null rather than an index into an empty list.
	EXPECT_EQ(manager.GetRandomLockedSkin(SkinUnlockMethod::Shop), nullptr);
	EXPECT_TRUE(manager.GetLockedSkins(SkinUnlockMethod::ChestRoom).empty());
}

TEST_F(SkinWorld, ARandomLockedSkinIsAnyOfTheMethodsLockedOnesFromTheSharedGenerator) {
	const Skin skins[] = {MakeSkin(SkinUnlockMethod::Shop, 0), MakeSkin(SkinUnlockMethod::Shop, 1),
	                      MakeSkin(SkinUnlockMethod::Shop, 2), MakeSkin(SkinUnlockMethod::ChestRoom, 0)};
	const SkinManager& manager = Manager({&skins[0], &skins[1], &skins[2], &skins[3]});
	// Takes 101 out of the draw. Of the Shop skins 100 and 102 stay locked; 200 is locked too but
	// belongs to ChestRoom, so it must not turn up.
	Load().UnlockedSkins = {101};
	std::set<int32_t> drawn;
	std::vector<int32_t> first;
	for (int run = 0; run < 2; ++run) {
		// Seeding again before the second run makes it repeat the first, which holds only if the
		// draws come from the shared generator.
		Engine::SharedRandom::SetSeed(3);
		std::vector<int32_t> sequence;
		for (int draw = 0; draw < 40; ++draw) {
			// Dereferenced without a check: drawing unlocks nothing, so two locked skins remain
			// throughout.
			sequence.push_back(manager.GetRandomLockedSkin(SkinUnlockMethod::Shop)->GetID());
		}
		drawn.insert(sequence.begin(), sequence.end());
		if (run == 0) {
			first = sequence;
		} else {
			EXPECT_EQ(sequence, first) << "the same seed draws the same skins";
		}
	}
	// 40 draws from two skins are enough for both to appear with this seed.
	EXPECT_EQ(drawn, (std::set<int32_t>{100, 102}));
}

TEST_F(SkinWorld, UnlockingAddsTheIdOnceAndRaisesOnlyWithASkinManager) {
	const Skin red = MakeSkin(SkinUnlockMethod::Shop, 0);
	const Skin gold = MakeSkin(SkinUnlockMethod::ChestRoom, 1);
	BaseData& record = Load();
	// No skin manager exists yet, so the id goes into the record and there is no event to raise.
	red.Unlock();
	EXPECT_EQ(record.UnlockedSkins, (std::vector<int32_t>{100})) << "recorded without a skin manager";

	SkinManager& manager = Manager({&red, &gold});
	Engine::Testing::EventRecorder<int32_t> unlocked;
	const Engine::Subscription seen = manager.OnSkinUnlocked.Subscribe(unlocked.Handler());
	// Already in the record from before, so it is neither added again nor announced.
	red.Unlock();
	gold.Unlock();
	// The first call added 200 + 1 = 201 and raised the event; this repeat does nothing.
	gold.Unlock();
	EXPECT_EQ(record.UnlockedSkins, (std::vector<int32_t>{100, 201}));
	ASSERT_EQ(unlocked.Count(), 1u);
	EXPECT_EQ(std::get<0>(unlocked.Calls()[0]), 201);
	EXPECT_TRUE(gold.IsUnlocked());
	// Unlock changes the record in memory only. The stored text has no 201 until the record is
	// saved.
	EXPECT_EQ(Engine::PreferenceStore::GetString(Save::KEYNAME).find("201"), std::string::npos) << "nothing stored";
}

// Uses no fixture, as it needs a program state without a current record. IsUnlocked then answers
// false, and Unlock logs an error instead of failing.
TEST(SkinsWithoutARecord, ReadLockedAndLogWhenUnlocked) {
	const Engine::Testing::TestLoop loop;
	ASSERT_EQ(BaseData::Instance(), nullptr);
	const Skin red = MakeSkin(SkinUnlockMethod::Shop, 0);
	Engine::Testing::LogCapture log;
	EXPECT_FALSE(red.IsUnlocked());
	red.Unlock();
	EXPECT_EQ(log.Count(Engine::LogType::Error, "[Skins] No record to unlock skin 100 in"), 1);
}

TEST_F(SkinWorld, SkinsNumberedOutsideTheirRangeOrSharingAnIdAreReportedAndTheFirstIsFound) {
	const Skin first = MakeSkin(SkinUnlockMethod::Shop, 1);
	const Skin twin = MakeSkin(SkinUnlockMethod::Shop, 1);
	// A skin left at its defaults has number -1 and method 0, which puts it below the allowed
	// range.
	const Skin unset;
	// 100 + 100 = 200 would be the id of ChestRoom number 0, so the number is reported as out of
	// range.
	const Skin overflow = MakeSkin(SkinUnlockMethod::Shop, 100);
	Engine::Testing::LogCapture log;
	const SkinManager& manager = Manager({&first, &twin, &unset, &overflow});
	EXPECT_EQ(log.Count(Engine::LogType::Error, "[SkinManager] Two skins share the id 101: the first listed is used"),
	          1);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[SkinManager] Skin number -1 of method 0"), 1);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[SkinManager] Skin number 100 of method 100"), 1);
	// The twin stays in the list, but a lookup stops at the first skin with id 101.
	EXPECT_EQ(manager.GetSkin(101), &first);
}

TEST_F(SkinWorld, SkinsAndChestRoomRewardsAreReadFromTheirDataAssets) {
	const Engine::Testing::TemporaryFolder assets;
	std::filesystem::create_directories(assets.Path() / "Resources" / "Skins");
	// The stream is a temporary, closed at the end of the statement, so the file is complete
	// before it is loaded.
	std::ofstream(assets.Path() / "Resources" / "Skins" / "Red.json")
	    << R"({"ID": 2, "UnlockMethod": "Shop", "PreviewSprite": "Sprites/Red", "PreviewObject": "RedModel"})";
	std::ofstream(assets.Path() / "Resources" / "SkinChestRoomReward_Red.json")
	    << R"({"RewardSprite": "Sprites/Chest", "Skin": "Skins/Red"})";
	Engine::Testing::ScopedEnvironment environment;
	// Must be set before the reset, so that the loads after it look in this folder.
	environment.Set("BRENK_ASSETS_DIR", assets.Path().string());
	Engine::Resources::ResetForTests();
	// The name is the path below Resources without the extension. Shop number 2 gives id 102.
	const Skin* red = Engine::Resources::Load<Skin>("Skins/Red");
	ASSERT_NE(red, nullptr);
	EXPECT_EQ(red->GetID(), 102);
	EXPECT_EQ(red->PreviewSprite(), "Sprites/Red");
	EXPECT_EQ(red->PreviewObject(), "RedModel");
	const SkinChestRoomReward* reward = Engine::Resources::Load<SkinChestRoomReward>("SkinChestRoomReward_Red");
	ASSERT_NE(reward, nullptr);
	// The same object, not an equal copy: the reward's own load of the skin by name gives the one
	// loaded above.
	EXPECT_EQ(reward->Skin(), red);
	EXPECT_EQ(reward->RewardSprite(), "Sprites/Chest");

	// Made current before the claim, since Claim unlocks the skin in the current record and would
	// otherwise only log an error.
	const BaseData& record = Load();
	reward->Claim();
	EXPECT_EQ(record.UnlockedSkins, (std::vector<int32_t>{102}));
	// Comes after the last use of red and reward, which point to objects that Resources loaded.
	Engine::Resources::ResetForTests();
}

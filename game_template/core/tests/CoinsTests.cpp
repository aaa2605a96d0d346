/*
 * Checks the wallet's arithmetic, its announcements and its behaviour without a record. A table
 * drives gain, spend and set through ordinary values and both 32-bit limits; the other tests cover
 * the comparison, the untouched store and the errors raised. Each test that needs a record loads
 * it itself.
 */
#include "game_template/core/Coins.h"

#include "game_template/save_system/BaseData.h"
#include "game_template/save_system/LevelBasedData.h"
#include "game_template/save_system/Save.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

using Quennel::GameTemplate::Coins;
using Quennel::SaveSystem::BaseData;
using Quennel::SaveSystem::LevelBasedData;
using Quennel::SaveSystem::Save;

namespace {
constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN = std::numeric_limits<int32_t>::min();

// Loads no record, unlike a fixture that only needs a balance, because one of the tests depends on
// there being none.
class Wallet : public testing::Test {
protected:
	Wallet() {
		// Comes before the reload, so the tests work on a store in the temporary folder.
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		Engine::PreferenceStore::ReloadForTests();
	}
	~Wallet() override { Engine::PreferenceStore::ReloadForTests(); }

	Engine::Testing::TestLoop Loop;

private:
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
};
} // namespace

TEST_F(Wallet, EachCallChangesTheBalanceAndAnnouncesItsAmountOrTheNewTotal) {
	enum class Call { Gain, Spend, SetCoins };
	// Spending MIN from 0 gives 0 + 2147483648, one more than fits, so the balance stops at MAX;
	// the announced amount is the same negation and stops there too. In the two rows past the
	// limits by 10, the balance is cut but the full amount is announced.
	const struct Case {
		const char* Name;
		int32_t Balance;
		Call What;
		int32_t Amount;
		int32_t NewBalance;
		int32_t Announced;
	} cases[] = {
	    {"gain", 100, Call::Gain, 50, 150, 50},
	    {"spend past zero", 150, Call::Spend, 200, -50, -200},
	    {"set", -50, Call::SetCoins, 10, 10, 10},
	    {"gain a negative amount", 10, Call::Gain, -15, -5, -15},
	    {"gain past the top", MAX - 5, Call::Gain, 10, MAX, 10},
	    {"spend past the bottom", MIN + 5, Call::Spend, 10, MIN, -10},
	    {"spend the lowest amount", 0, Call::Spend, MIN, MAX, MAX},
	    {"gain the lowest amount below zero", -1, Call::Gain, MIN, MIN, MIN},
	    {"set the cheat's top", 3, Call::SetCoins, MAX, MAX, MAX},
	};
	(void)Save::Load<LevelBasedData>(nullptr, Save::KEYNAME);
	std::vector<int32_t> announced;
	// Must stay in scope, as the listener lives only as long as its subscription. Declared after
	// the vector it writes to, so it is destroyed first.
	const Engine::Subscription listener =
	    Coins::onChanged.Subscribe([&](const int32_t amount) { announced.push_back(amount); });
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		announced.clear();
		// Written straight to the record, so the list holds nothing but the announcements of the
		// call under test.
		BaseData::Instance().coins = c.Balance;
		switch (c.What) {
		case Call::Gain: Coins::Gain(c.Amount); break;
		case Call::Spend: Coins::Spend(c.Amount); break;
		case Call::SetCoins: Coins::SetCoins(c.Amount); break;
		}
		EXPECT_EQ(BaseData::Instance().coins, c.NewBalance);
		// The braces make a list of one element, so this checks the amount and also that it was
		// announced exactly once.
		EXPECT_EQ(announced, std::vector<int32_t>{c.Announced});
	}
}

TEST_F(Wallet, EnoughComparesWithTheBalanceAndNothingIsStored) {
	(void)Save::Load<LevelBasedData>(nullptr, Save::KEYNAME);
	// Whatever the store holds after the load is the reference; the wallet calls below must leave
	// it unchanged.
	const std::string stored = Engine::PreferenceStore::GetString(Save::KEYNAME);
	Coins::SetCoins(10);
	// A balance equal to the amount is enough; one coin more is not.
	EXPECT_TRUE(Coins::Enough(10));
	EXPECT_FALSE(Coins::Enough(11));
	Coins::Gain(5);
	Coins::Spend(1);
	EXPECT_EQ(Engine::PreferenceStore::GetString(Save::KEYNAME), stored);
}

TEST_F(Wallet, WithoutARecordEveryCallRaisesAndNothingIsAnnounced) {
	int announced = 0;
	const Engine::Subscription listener = Coins::onChanged.Subscribe([&](int32_t) { ++announced; });
	// The record is fetched before the event is raised, so the exception leaves the listener
	// uncalled.
	EXPECT_THROW(Coins::Gain(1), std::logic_error);
	EXPECT_THROW((void)Coins::Enough(1), std::logic_error);
	EXPECT_EQ(announced, 0);
}

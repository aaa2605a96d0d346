/*
 * Checks that JSON text becomes live dictionary tables of both generations. The fixture writes a
 * Shop asset into a temporary assets folder and loads it through Engine::Resources as ShopTables,
 * whose FromJson passes each member to DictionaryJson::Read. The tests then compare the resulting
 * maps, rows and captured log entries. The element test needs no files: it parses short texts and
 * calls ReadElement on them directly.
 */
#include "foundations/serializable_dictionaries/DictionaryJson.h"

#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tarvo::SerializableDictionaries {
namespace {
using Engine::Json;
using Engine::LogType;
using Engine::Testing::LogCapture;

// A record value for the fallback branch of ReadElement, which needs a static FromJson and calls
// it only after checking that the JSON value is an object.
struct Reward {
	std::string Item;
	int Amount = 0;
	static void FromJson(const Json& json, Reward& reward) {
		reward.Item = json.GetString("Item");
		reward.Amount = json.GetInt("Amount");
	}
};

// A data asset holding one table of each generation, read as the asset loader fills it.
struct ShopTables {
	// Must not be null by the time FromJson runs, since that dereferences it.
	std::unique_ptr<V1::StringStringDictionary> Placements =
	    V1::StringStringDictionary::New<V1::StringStringDictionary>();
	V2::SerializableDictionary<std::int32_t, Reward> Rewards;

	static void FromJson(const Json& json, ShopTables& asset) {
		// An absent member is read as a default Json, so Read still reaches the after-load hook.
		// The conditional yields a temporary that lives until the call returns.
		DictionaryJson::Read(json.Find("Placements") ? *json.Find("Placements") : Json(), *asset.Placements,
		                     "Placements");
		DictionaryJson::Read(json.Find("Rewards") ? *json.Find("Rewards") : Json(), asset.Rewards, "Rewards");
	}
};

// A sorted copy, so comparisons do not depend on the hash map's order.
std::map<std::string, std::string> Contents(const V1::StringStringDictionary& table) {
	return {table.begin(), table.end()};
}

class DictionaryJsonTest : public ::testing::Test {
protected:
	DictionaryJsonTest() {
		m_Environment.Set("BRENK_ASSETS_DIR", (m_Folder.Path() / "assets").string());
		Engine::Resources::ResetForTests();
	}
	// Runs before the members are destroyed, so the reset happens while the folder and the
	// variable are still in place.
	~DictionaryJsonTest() override { Engine::Resources::ResetForTests(); }

	const ShopTables* LoadShop(const std::string& text) {
		const std::filesystem::path file = m_Folder.Path() / "assets" / "Resources" / "Shop.json";
		std::filesystem::create_directories(file.parent_path());
		// The stream is a temporary that closes at the end of this statement, so the file is
		// complete before Load reads it.
		std::ofstream(file) << text;
		return Engine::Resources::Load<ShopTables>("Shop");
	}

	// Declared before the environment, so the folder is built first and destroyed last.
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
};

TEST_F(DictionaryJsonTest, DataAssetTablesLoadAsTheirGenerationsLoadStoredData) {
	const LogCapture log;
	const ShopTables* shop = LoadShop(R"({
		"Placements": {"keys": ["banner", "reward", "banner"], "values": ["b1", "r1", "b2"]},
		"Rewards": {"list": [{"Key": 1, "Value": {"Item": "coin", "Amount": 5}},
		                     {"Key": 2, "Value": {"Item": "gem", "Amount": 1}},
		                     {"Key": 1, "Value": {"Item": "coin", "Amount": 50}}]}
	})");
	ASSERT_NE(shop, nullptr);
	// V1: the last of a repeated key wins, and the stored arrays are gone.
	EXPECT_EQ(Contents(*shop->Placements), (std::map<std::string, std::string>{{"banner", "b2"}, {"reward", "r1"}}));
	EXPECT_FALSE(shop->Placements->keys.has_value());
	// V2: the first row of a repeated key wins; every row stays and the collision is flagged.
	EXPECT_EQ(shop->Rewards.Count(), 2);
	// The lookup goes to the map, which took 5 from row 0; the 50 of row 2 stays in the list only.
	EXPECT_EQ(shop->Rewards[1].Amount, 5);
	EXPECT_EQ(shop->Rewards[2].Item, "gem");
	EXPECT_EQ(shop->Rewards.list.size(), 3u);
	EXPECT_TRUE(shop->Rewards.keyCollision);
	// A repeated key is logged by neither generation; V2 only sets its flag.
	EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DictionaryJsonTest, ElementsOfAnotherTypeDropTheirPairWithOneWarningPerTable) {
	const LogCapture log;
	// Among the placements, the key 7 and the value 3 are not strings, so two pairs drop. Among
	// the rewards, 1.5 is not a whole number, the row of key 2 has no Value and "gem" is not an
	// object, so only key 4 remains.
	const ShopTables* shop = LoadShop(R"({
		"Placements": {"keys": ["banner", 7, "video", "extra"], "values": ["b1", "x", 3]},
		"Rewards": {"list": [{"Key": 1.5, "Value": {"Item": "coin"}}, {"Key": 2}, {"Key": 3, "Value": "gem"},
		                     {"Key": 4, "Value": {"Item": "key", "Amount": 2}}]}
	})");
	ASSERT_NE(shop, nullptr);
	// "extra" has no value: the after-load hook reports it and pairs up to the values there are.
	EXPECT_EQ(Contents(*shop->Placements), (std::map<std::string, std::string>{{"banner", "b1"}}));
	EXPECT_EQ(
	    log.Count(LogType::Warning, "[SerializableDictionary] Placements: 2 stored pairs of another type dropped"), 1);
	// The counts are those after dropping: the keys "banner" and "extra" against the single value
	// "b1".
	EXPECT_EQ(log.Count(LogType::Error, "[SerializableDictionary] 2 keys but 1 values stored; extra keys dropped"), 1);
	EXPECT_EQ(shop->Rewards.Count(), 1);
	EXPECT_EQ(shop->Rewards[4].Item, "key");
	EXPECT_EQ(log.Count(LogType::Warning, "[SerializableDictionary] Rewards: 3 stored pairs of another type dropped"),
	          1);
}

TEST_F(DictionaryJsonTest, AMissingOrMalformedTableLoadsEmptyAndLive) {
	const LogCapture log;
	const ShopTables* shop = LoadShop(R"({"Placements": {"keys": "banner"}, "Rewards": []})");
	ASSERT_NE(shop, nullptr);
	EXPECT_EQ(shop->Placements->Count(), 0);
	EXPECT_EQ(shop->Rewards.Count(), 0);
	// Read stops at the first bad array, so the absent "values" array brings no second warning.
	EXPECT_EQ(log.Count(LogType::Warning, "[SerializableDictionary] Placements: no \"keys\" array, loaded empty"), 1);
	EXPECT_EQ(log.Count(LogType::Warning, "[SerializableDictionary] Rewards: no \"list\" array, loaded empty"), 1);
}

TEST(DictionaryJsonElements, ReadOnlyValuesOfTheirOwnType) {
	const auto read = [](const char* text, auto value) {
		const std::optional<Json> json = Json::Parse(text);
		// The argument only selects the element type: it is a copy, so whatever is read into it is
		// discarded. Text that does not parse gives false too.
		return json && DictionaryJson::ReadElement(*json, value);
	};
	// The reads run while this array is initialised; the loop only compares results. The integer
	// cases sit on the 32-bit limits: -2147483648 is the smallest value accepted, and 2147483648
	// is one past the largest.
	const struct Case {
		const char* Name;
		bool Read;
		bool Expected;
	} cases[] = {
	    {"text", read(R"("a")", std::string()), true},
	    {"number as text", read("1", std::string()), false},
	    {"bool", read("true", false), true},
	    {"number as bool", read("1", false), false},
	    {"whole number", read("-2147483648", std::int32_t{}), true},
	    {"fraction as integer", read("2.5", std::int32_t{}), false},
	    {"integer past 32 bits", read("2147483648", std::int32_t{}), false},
	    {"float", read("2.5", 0.0f), true},
	    {"text as float", read(R"("2.5")", 0.0f), false},
	    {"record", read(R"({"Item": "coin"})", Reward()), true},
	    {"text as record", read(R"("coin")", Reward()), false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		EXPECT_EQ(c.Read, c.Expected);
	}
	std::int32_t whole = 0;
	ASSERT_TRUE(DictionaryJson::ReadElement(*Json::Parse("-7"), whole));
	EXPECT_EQ(whole, -7);
}
} // namespace
} // namespace Tarvo::SerializableDictionaries

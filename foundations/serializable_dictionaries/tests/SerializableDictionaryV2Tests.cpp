/*
 * Checks that the dictionary's row list and its key lookup stay in step. A test either writes rows
 * straight into the list and runs the store hooks, which rebuild the lookup from them, or starts
 * from an empty table. It then edits through the dictionary's methods and compares the rows that
 * are left. Some tests call OnAfterLoad once more to see what a later load makes of those rows.
 */
#include "foundations/serializable_dictionaries/SerializableDictionaryV2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

using Table = Tarvo::SerializableDictionaries::V2::SerializableDictionary<std::string, int>;

namespace {
using Rows = std::vector<std::pair<std::string, int>>;

// The rows go straight into list because Add throws on a repeated key, and repeated keys are what
// several tests need. They must survive OnBeforeStore even though the lookup has not seen them
// yet.
Table Loaded(const Rows& rows) {
	Table table;
	for (const auto& [key, value] : rows) {
		table.list.push_back({key, value});
	}
	Engine::IStoreHooks& hooks = table;
	hooks.OnBeforeStore();
	hooks.OnAfterLoad();
	return table;
}

Rows RowsOf(const Table& table) {
	Rows rows;
	for (const Table::KeyValuePair& row : table.list) {
		rows.emplace_back(row.Key, row.Value);
	}
	return rows;
}

// A sorted map makes the comparison independent of the table's iteration order.
std::map<std::string, int> Contents(const Table& table) {
	return std::map<std::string, int>(table.begin(), table.end());
}
} // namespace

TEST(SerializableDictionaryV2, LoadsTheFirstOfARepeatedKeyAndKeepsEveryRow) {
	Table table = Loaded({{"a", 1}, {"b", 2}, {"a", 3}});
	EXPECT_EQ(Contents(table), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
	EXPECT_EQ(table.Count(), 2);
	EXPECT_TRUE(table.keyCollision);
	// Set writes to the row the lookup came from, the first "a". The row {"a", 3} stays, and the
	// reload below again takes the first one, now 5.
	table.Set("a", 5);
	EXPECT_EQ(RowsOf(table), (Rows{{"a", 5}, {"b", 2}, {"a", 3}}));
	table.OnAfterLoad();
	EXPECT_EQ(table["a"], 5);
	EXPECT_FALSE(Loaded({{"a", 1}}).keyCollision);
}

TEST(SerializableDictionaryV2, RemovesTheRowAndRenumbersTheLaterOnes) {
	Table table = Loaded({{"a", 1}, {"b", 2}, {"c", 3}});
	EXPECT_TRUE(table.Remove("b"));
	EXPECT_EQ(RowsOf(table), (Rows{{"a", 1}, {"c", 3}}));
	// Removing "b" from position 1 moves "c" from 2 to 1. A stale position 2 would lie past the
	// end of the two rows left.
	table.Set("c", 30);
	EXPECT_EQ(RowsOf(table), (Rows{{"a", 1}, {"c", 30}})) << "c's recorded position moved to 1";
	EXPECT_FALSE(table.Remove("b"));
	EXPECT_EQ(RowsOf(table), (Rows{{"a", 1}, {"c", 30}}));
}

TEST(SerializableDictionaryV2, RemovingARepeatedKeyLeavesNoRowToComeBack) {
	Table table = Loaded({{"a", 1}, {"b", 2}, {"a", 3}, {"c", 4}});
	// Both "a" rows go, at positions 0 and 2, so "c" moves from 3 to 1.
	EXPECT_TRUE(table.Remove("a"));
	EXPECT_EQ(RowsOf(table), (Rows{{"b", 2}, {"c", 4}}));
	table.Set("c", 40);
	EXPECT_EQ(RowsOf(table), (Rows{{"b", 2}, {"c", 40}}));
	// A leftover {"a", 3} would bring the key back here.
	table.OnAfterLoad();
	EXPECT_FALSE(table.ContainsKey("a"));
	EXPECT_FALSE(table.keyCollision);
}

TEST(SerializableDictionaryV2, KeepsRowPlacesOnSetAndAppendsNewKeys) {
	Table table;
	table.Add("x", 1);
	table.Add({"y", 2});
	table.Set("x", 10);
	table.Set("z", 3);
	EXPECT_EQ(RowsOf(table), (Rows{{"x", 10}, {"y", 2}, {"z", 3}}));
	EXPECT_THROW(table.Add("y", 9), std::invalid_argument);
	EXPECT_EQ(RowsOf(table), (Rows{{"x", 10}, {"y", 2}, {"z", 3}})) << "a failed add changes nothing";
	EXPECT_THROW((void)table["w"], std::out_of_range);
}

TEST(SerializableDictionaryV2, ComparesPairsByKeyAndValue) {
	Table table = Loaded({{"k", 1}});
	EXPECT_FALSE(table.Contains({"k", 2}));
	// The pair is spelled out because a bare {"k", 2} could also build a std::string key.
	EXPECT_FALSE(table.Remove(std::pair<std::string, int>{"k", 2}));
	EXPECT_TRUE(table.Contains({"k", 1}));
	EXPECT_TRUE(table.Remove(std::pair<std::string, int>{"k", 1}));
	EXPECT_TRUE(table.list.empty());
}

TEST(SerializableDictionaryV2, ClearKeepsTheCollisionFlagUntilTheNextLoad) {
	Table table = Loaded({{"a", 1}, {"a", 2}});
	table.IsReadOnly = true;
	table.Clear();
	EXPECT_EQ(table.Count(), 0);
	EXPECT_TRUE(table.list.empty());
	// The flag tells of the last load, not of the present rows.
	EXPECT_TRUE(table.keyCollision);
	table.Add("b", 1);
	table.Set("b", 2);
	EXPECT_TRUE(table.Remove("b")) << "a read-only flag changes nothing";
	table.OnAfterLoad();
	EXPECT_FALSE(table.keyCollision);
}

TEST(SerializableDictionaryV2, CopiesPairsIntoRoomyEnoughArrays) {
	Table table = Loaded({{"a", 1}, {"b", 2}});
	std::vector<std::pair<std::string, int>> target(4);
	// Two pairs from index 2 exactly fill slots 2 and 3 of the four.
	table.CopyTo(&target, 2);
	EXPECT_TRUE(target[0].first.empty() && target[1].first.empty());
	std::vector<std::pair<std::string, int>> copied(target.begin() + 2, target.end());
	std::sort(copied.begin(), copied.end());
	EXPECT_EQ(copied, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
	// In the "short" case, index 3 leaves one slot for two pairs.
	const struct Case {
		const char* Name;
		std::vector<std::pair<std::string, int>>* Array;
		int Index;
		const char* Message;
	} cases[] = {
	    {"null", nullptr, 0, "The array cannot be null."},
	    {"negative", &target, -1, "The starting array index cannot be negative."},
	    {"short", &target, 3, "The destination array has fewer elements than the collection."},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		try {
			table.CopyTo(c.Array, c.Index);
			ADD_FAILURE() << "did not raise";
		} catch (const std::exception& error) {
			EXPECT_STREQ(error.what(), c.Message);
		}
	}
}

TEST(SerializableDictionaryV2, SkipsNullKeysOnLoad) {
	int first = 1;
	int second = 2;
	Tarvo::SerializableDictionaries::V2::SerializableDictionary<const int*, int> table;
	table.list = {{nullptr, 0}, {&first, 1}, {&second, 2}};
	table.OnAfterLoad();
	// A null key raises the same flag as a repeated one; its row stays in the list but not in the
	// lookup.
	EXPECT_TRUE(table.keyCollision);
	EXPECT_EQ(table.Count(), 2);
	EXPECT_EQ(table[&second], 2);
	EXPECT_EQ(table.list.size(), 3u);
}

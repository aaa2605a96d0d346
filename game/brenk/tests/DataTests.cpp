/*
 * Checks how the player's record is written to the preference store as an XML document and how it
 * is read back. Helpers build either the complete document expected after a first launch or a
 * partial record to load; the tests then create a game and compare its data, its stored text or
 * its warnings. The first-launch comparison is made on the whole text, so field order, indentation
 * and line breaks all count. The chest room test works on Data alone, with no game or store.
 */
#include "BrenkWorld.h"

#include "game/brenk/Data.h"

#include "game_template/save_system/Save.h"

#include "engine/app/Application.h"
#include "engine/testing/LogCapture.h"

#include <cstdint>
#include <string>
#include <vector>

using BrenkTests::BrenkWorld;
using Engine::LogType;
using Engine::PreferenceStore;
using Mirrowick::Brenk::Data;
using Mirrowick::Brenk::GameManager;

namespace {
// Writes one list the way the stored document does: an empty list is a single self-closing
// element, any other has one indented boolean line per flag.
std::string Flags(const std::string& name, const std::vector<bool>& flags) {
	if (flags.empty()) {
		return "  <" + name + " />\n";
	}
	std::string text = "  <" + name + ">\n";
	for (const bool flag : flags) {
		text += std::string("    <boolean>") + (flag ? "true" : "false") + "</boolean>\n";
	}
	return text + "  </" + name + ">\n";
}

// The two lists are the caller's only choice; the other fields are fixed at their first-launch
// values. The version is asked from the application, so a new version number does not break the
// comparison.
std::string FirstLaunchDocument(const std::vector<bool>& passengers, const std::vector<bool>& wagons) {
	return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
	       "<Data xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
	       "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
	       "  <version>" +
	       Engine::Application::Version() +
	       "</version>\n"
	       "  <coins>0</coins>\n"
	       "  <connectionTimestamp>-1</connectionTimestamp>\n"
	       "  <dayRewardClaimedCount>0</dayRewardClaimedCount>\n"
	       "  <firstConnection>false</firstConnection>\n"
	       "  <vibrations>true</vibrations>\n"
	       "  <sounds>true</sounds>\n"
	       "  <level>0</level>\n"
	       "  <m_lastOpenPadLock>-1</m_lastOpenPadLock>\n"
	       "  <IntroVideoGiftUnlocked>false</IntroVideoGiftUnlocked>\n"
	       "  <CurrentSkinPassengerID>0</CurrentSkinPassengerID>\n"
	       "  <CurrentSkinWagonID>0</CurrentSkinWagonID>\n"
	       "  <KeyCount>0</KeyCount>\n"
	       "  <m_ChestRoomWagonSkinIndex>0</m_ChestRoomWagonSkinIndex>\n"
	       "  <KeyRecovered>false</KeyRecovered>\n" +
	       Flags("PassengerSkinsUnlocked", passengers) + Flags("WagonSkinsUnlocked", wagons) +
	       "  <IsShopFirstAccess>true</IsShopFirstAccess>\n"
	       "</Data>";
}

// A stored record holding only the given fields (the others read as their defaults).
std::string StoredRecord(const std::string& fields) {
	// The fields are pasted in as they are, so callers must pass well-formed elements.
	return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Data><version>1.0</version>" + fields + "</Data>";
}

// Index 0 is the starting skin, the one unlocked from the outset.
const std::vector<bool> SIX_FIRST = {true, false, false, false, false, false};
} // namespace

TEST_F(BrenkWorld, AFirstLaunchStoresEmptyListsAndTheFirstSaveWritesSixEntriesOnlyTheFirstUnlocked) {
	GameManager& manager = CreateGame();
	// Must be compared before SaveData, which replaces the empty lists. At this moment the store
	// still holds none while the game's own data already has six entries each.
	EXPECT_EQ(Stored(), FirstLaunchDocument({}, {}));
	EXPECT_EQ(manager.data()->PassengerSkinsUnlocked, SIX_FIRST);
	EXPECT_EQ(manager.data()->WagonSkinsUnlocked, SIX_FIRST);
	manager.SaveData();
	Relaunch();
	EXPECT_EQ(Stored(), FirstLaunchDocument(SIX_FIRST, SIX_FIRST));
}

TEST_F(BrenkWorld, AStoredOneEntryListIsKept) {
	PreferenceStore::SetString("SAVE",
	                           StoredRecord("<PassengerSkinsUnlocked><boolean>true</boolean></PassengerSkinsUnlocked>"
	                                        "<WagonSkinsUnlocked><boolean>true</boolean></WagonSkinsUnlocked>"));
	const GameManager& manager = CreateGame();
	// A list with one entry is not padded to six; only the empty lists of a first launch were seen
	// to be filled.
	EXPECT_EQ(manager.data()->PassengerSkinsUnlocked, std::vector<bool>{true});
	EXPECT_EQ(manager.data()->WagonSkinsUnlocked, std::vector<bool>{true});
}

TEST_F(BrenkWorld, DamagedStoredValuesComeBackIntoRangeWithAWarning) {
	// Read picks the field a case is about, and a null Warning means the value is valid and must
	// load silently, as passenger skin 5 does. The upper limit for level, 2147483646, is one below
	// the largest int32_t, so adding one to a loaded level cannot overflow.
	const struct Case {
		const char* Fields;
		int32_t (*Read)(const Data&);
		int32_t Expected;
		const char* Warning;
	} cases[] = {
	    {"<level>-3</level>", [](const Data& d) { return d.level; }, 0,
	     "[Save] The stored level -3 is below 0 and reads as 0"},
	    {"<level>2147483647</level>", [](const Data& d) { return d.level; }, 2147483646,
	     "[Save] The stored level 2147483647 is outside 0..2147483646 and reads as 2147483646"},
	    {"<KeyCount>7</KeyCount>", [](const Data& d) { return d.KeyCount; }, 3,
	     "[Save] The stored KeyCount 7 is outside 0..3 and reads as 3"},
	    {"<KeyCount>-1</KeyCount>", [](const Data& d) { return d.KeyCount; }, 0,
	     "[Save] The stored KeyCount -1 is outside 0..3 and reads as 0"},
	    {"<CurrentSkinWagonID>2</CurrentSkinWagonID>", [](const Data& d) { return d.CurrentSkinWagonID; }, 0,
	     "[Save] The stored CurrentSkinWagonID 2 names no skin and reads as 0"},
	    {"<CurrentSkinPassengerID>5</CurrentSkinPassengerID>", [](const Data& d) { return d.CurrentSkinPassengerID; },
	     5, nullptr},
	    {"<CurrentSkinPassengerID>-4</CurrentSkinPassengerID>", [](const Data& d) { return d.CurrentSkinPassengerID; },
	     0, "[Save] The stored CurrentSkinPassengerID -4 names no skin and reads as 0"},
	    {"<WagonSkinsUnlocked><boolean>false</boolean><boolean>true</boolean></WagonSkinsUnlocked>",
	     [](const Data& d) { return static_cast<int32_t>(d.WagonSkinsUnlocked[0]); }, 1,
	     "[Save] The stored WagonSkinsUnlocked has the starting skin locked; it reads as unlocked"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Fields);
		PreferenceStore::SetString("SAVE", StoredRecord(c.Fields));
		// Capturing starts before the game is created, because the warnings come while the record
		// is loaded.
		Engine::Testing::LogCapture log;
		const GameManager& manager = CreateGame();
		EXPECT_EQ(c.Read(*manager.data()), c.Expected);
		// A repaired value must be reported exactly once with the full text, while a valid one may
		// cause no save warning whatever its wording.
		if (c.Warning != nullptr) {
			EXPECT_EQ(log.Count(LogType::Warning, c.Warning), 1);
		} else {
			EXPECT_EQ(log.CountContaining(LogType::Warning, "[Save]"), 0);
		}
		// Ends this launch so that the next case's game starts from its own record.
		Relaunch();
	}
}

TEST(BrenkData, TheChestRoomFindsTheNextLockedWagonSkinAndWrapsOnce) {
	// The search starts after the chest index, not at it: in the second case skin 2 is locked, but
	// from index 2 the answer is 4. From index 5 nothing follows, so the index goes back to 0 and
	// the search finds 2. With every skin unlocked the answer is -1 and the index stays at 3. Skin
	// 0 is not returned even when locked, as the last case shows.
	const struct Case {
		std::vector<bool> Flags;
		int32_t ChestIndex;
		int32_t Expected;
		int32_t ChestIndexAfter;
	} cases[] = {
	    {{true, true, false, true, false, false}, 0, 2, 0},
	    {{true, true, false, true, false, false}, 2, 4, 2},
	    {{true, true, false, true, false, false}, 5, 2, 0},
	    {{true, true, true, true, true, true}, 3, -1, 3},
	    {{}, 0, -1, 0},
	    // Never made by the game: only the starting skin locked ends after one wrap.
	    {{false, true, true}, 1, -1, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "chest index " << c.ChestIndex << ", " << c.Flags.size() << " flags");
		Data data;
		data.WagonSkinsUnlocked = c.Flags;
		data.m_ChestRoomWagonSkinIndex = c.ChestIndex;
		// Called before the index is checked, since the search itself may reset the index when it
		// wraps.
		EXPECT_EQ(data.GetLockedWagonSkinID(), c.Expected);
		EXPECT_EQ(data.m_ChestRoomWagonSkinIndex, c.ChestIndexAfter);
	}
	Data data;
	data.WagonSkinsUnlocked = {true, false, false, false, false, false};
	// Index 5 is the last of six flags, with none after it to search, so it is stored as 0. Index
	// 4 still has one after it and is kept.
	data.SetChestRoomWagonSkinIndex(5);
	EXPECT_EQ(data.m_ChestRoomWagonSkinIndex, 0);
	data.SetChestRoomWagonSkinIndex(4);
	EXPECT_EQ(data.m_ChestRoomWagonSkinIndex, 4);
	// With no flags there is no last index to compare with. The index is still 4 from the call
	// before, so reading 0 shows that the setter stored its argument.
	data.WagonSkinsUnlocked.clear();
	data.SetChestRoomWagonSkinIndex(0);
	EXPECT_EQ(data.m_ChestRoomWagonSkinIndex, 0);
}

/*
 * Pins down the stored text of a record and how it is read back: the exact XML of a first launch,
 * a round trip, texts that are damaged or incomplete, and a typed view of the wrong type. The text
 * lives under the key "SAVE" in the preference store. Tests either put it there before a load, or
 * let the managers load and then signal a pause or quit to have the record stored. A load also
 * makes its record the current one, which BaseData::Instance() then returns.
 */
#include "LevelWorld.h"

#include "meta_packages/template_runner/BaseData_Runner.h"

#include "engine/app/Application.h"
#include "engine/core/ApplicationLifecycle.h"
#include "engine/testing/LogCapture.h"

#include <typeinfo>

using Engine::PreferenceStore;
using LevelTests::LevelWorld;
using LevelTests::TestRecord;
using Tarvo::Templates::Core::BaseData;
using Tarvo::Templates::Core::Save;
using Tarvo::Templates::Level::BaseData_Level;

namespace {
// The exact start of a stored record. Tests build their own texts on it and use it to recognise a
// document that was written anew.
const std::string OPENING = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<TestRecord "
                            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";
} // namespace

TEST_F(LevelWorld, AFirstLaunchStoresTheFreshRecordAtOnceWithTheApplicationsVersion) {
	CreateManagers();
	// No pause or quit is signalled here, so the text must come from the load itself. Level stands
	// last because the base fields are visited before it.
	EXPECT_EQ(PreferenceStore::GetString("SAVE"), OPENING + "  <Version>" + Engine::Application::Version() +
	                                                  "</Version>\n"
	                                                  "  <Coins>0</Coins>\n"
	                                                  "  <SoftCurrency>0</SoftCurrency>\n"
	                                                  "  <HardCurrency>0</HardCurrency>\n"
	                                                  "  <FirstConnection>false</FirstConnection>\n"
	                                                  "  <Haptics>true</Haptics>\n"
	                                                  "  <Sounds>true</Sounds>\n"
	                                                  "  <Music>true</Music>\n"
	                                                  "  <CurrentSkinId>0</CurrentSkinId>\n"
	                                                  "  <UnlockedSkins />\n"
	                                                  "  <Level>0</Level>\n"
	                                                  "</TestRecord>");
	EXPECT_NE(Engine::Application::Version(), "0.0.0");
	EXPECT_EQ(BaseData_Level::Instance(), BaseData::Instance());
}

TEST_F(LevelWorld, ARecordWithSkinsIsReadBackAsStoredAndAConstructedOneIsNotCurrent) {
	CreateManagers();
	TestRecord& record = *dynamic_cast<TestRecord*>(BaseData::Instance());
	// Each value differs from that of a fresh record, so a field lost on the way would show. 2.5
	// is exact in binary and can be compared for equality.
	record.Coins = -3;
	record.SoftCurrency = 2.5;
	record.Music = false;
	record.CurrentSkinId = 7;
	record.UnlockedSkins = {0, 7, 12};
	record.Level = 41;
	Engine::ApplicationLifecycle::NotifyQuit();
	// Copying constructs another TestRecord, which must not take over as the current one.
	const TestRecord copy = record;
	EXPECT_EQ(BaseData::Instance(), &record);

	TestRecord& read = Save::Load<TestRecord>(nullptr, "SAVE");
	EXPECT_EQ(read.Coins, -3);
	EXPECT_EQ(read.SoftCurrency, 2.5);
	EXPECT_FALSE(read.Music);
	EXPECT_EQ(read.CurrentSkinId, 7);
	EXPECT_EQ(read.UnlockedSkins, (std::vector<int32_t>{0, 7, 12}));
	EXPECT_EQ(read.Level, 41);
	EXPECT_EQ(BaseData::Instance(), &read);
	// Compared with the copy taken before the load, since the load puts its own record in place as
	// the current one.
	EXPECT_EQ(copy.UnlockedSkins, read.UnlockedSkins);
}

TEST_F(LevelWorld, AStoredTextThatIsNotWhollyThisRecordIsKeptAsideThenReadFromWhatParses) {
	const std::string gameTemplateRecord = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Data>\n  "
	                                       "<version>1.0</version>\n  <coins>40</coins>\n  <level>3</level>\n</Data>";
	const std::string extra = OPENING + "  <Coins>7</Coins>\n  <Extra>1</Extra>\n  <Level>3</Level>\n</TestRecord>";
	const std::string missing = OPENING + "  <Level>2</Level>\n</TestRecord>";
	// Only Coins fails to parse here: it falls back to 0 while Level is still read as 4.
	const std::string badValue = OPENING + "  <Coins>12a</Coins>\n  <Level>4</Level>\n</TestRecord>";
	// EarlierBackup fills "SAVE.corrupt" beforehand, so the new backup has to go to another key
	// and leave the old one alone.
	const struct Case {
		const char* Name;
		std::string Stored;
		bool EarlierBackup;
		int32_t Coins;
		int32_t Level;
		const char* BackupKey; // nullptr: nothing is kept aside and nothing logged
		const char* Logged;
	} cases[] = {
	    {"damaged", "<TestRecord><Coins>5</Coins>", false, 0, 0, "SAVE.corrupt", "started again from a new record"},
	    {"the game template's record", gameTemplateRecord, false, 0, 0, "SAVE.corrupt",
	     "(The XML document's root Data is not TestRecord.); kept as \"SAVE.corrupt\", started again from a new "
	     "record"},
	    {"a second damage", "SAVE", true, 0, 0, "SAVE.corrupt.1", "kept as \"SAVE.corrupt.1\""},
	    {"a value that does not parse", badValue, false, 0, 4, "SAVE.corrupt", "read with Coins at their defaults"},
	    {"an extra element", extra, false, 7, 3, nullptr, nullptr},
	    {"missing elements", missing, false, 0, 2, nullptr, nullptr},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Without this, a backup left by one row would push the next row's to "SAVE.corrupt.1".
		PreferenceStore::DeleteAll();
		PreferenceStore::SetString("SAVE", c.Stored);
		if (c.EarlierBackup) {
			PreferenceStore::SetString("SAVE.corrupt", "earlier");
		}
		Engine::Testing::LogCapture log;
		const TestRecord& record = Save::Load<TestRecord>(nullptr, "SAVE");
		EXPECT_EQ(record.Coins, c.Coins);
		EXPECT_EQ(record.Level, c.Level);
		// None of the stored texts sets Haptics, so true shows that an absent field keeps its
		// default.
		EXPECT_TRUE(record.Haptics);
		EXPECT_TRUE(record.UnlockedSkins.empty());
		if (c.EarlierBackup) {
			EXPECT_EQ(PreferenceStore::GetString("SAVE.corrupt"), "earlier");
		}
		if (c.BackupKey == nullptr) {
			EXPECT_FALSE(PreferenceStore::HasKey("SAVE.corrupt"));
			EXPECT_TRUE(log.Entries().empty());
			// A text that is accepted is not rewritten by the load; its extra or missing elements
			// stay as they are until the next store.
			EXPECT_EQ(PreferenceStore::GetString("SAVE"), c.Stored);
			continue;
		}
		EXPECT_EQ(PreferenceStore::GetString(c.BackupKey), c.Stored);
		EXPECT_EQ(log.CountContaining(Engine::LogType::Error, c.Logged), 1);
		EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[Save] The record under \"SAVE\" could not be read"), 1);
		// What replaced the text is this record's document, read the next time without complaint.
		EXPECT_EQ(PreferenceStore::GetString("SAVE").rfind(OPENING, 0), 0u);
	}
}

TEST_F(LevelWorld, AnExtraElementIsDroppedAtTheNextStore) {
	PreferenceStore::SetString("SAVE", OPENING + "  <Coins>7</Coins>\n  <Extra>1</Extra>\n</TestRecord>");
	CreateManagers();
	// The pause writes the record out from its fields, and Extra is not one of them.
	Engine::ApplicationLifecycle::NotifyPause(true);
	const std::string stored = PreferenceStore::GetString("SAVE");
	EXPECT_EQ(stored.find("Extra"), std::string::npos);
	EXPECT_NE(stored.find("<Coins>7</Coins>"), std::string::npos);
}

TEST_F(LevelWorld, ATypedInstanceOfAnotherRecordTypeRaisesAnInvalidCast) {
	CreateManagers();
	EXPECT_NE(BaseData_Level::Instance(), nullptr);
	// A record is loaded but is not a BaseData_Runner, so the view throws; nullptr is kept for
	// having no record.
	EXPECT_THROW((void)Tarvo::Templates::Runner::BaseData_Runner::Instance(), std::bad_cast);
}

/*
 * Checks how the save system turns records into XML text in the preference store and back,
 * comparing exact stored text as well as field values. The usual path runs from Load to changes on
 * the returned reference, to Store, then Relaunch and a second Load that must rebuild the values
 * from the text. Other tests plant damaged or foreign text under the key before loading, or watch
 * the callbacks and listeners around loading and storing. The store and the current record are
 * shared state, so the order of Load, Store, Delete and Relaunch within a test matters.
 */
#include "SaveFixture.h"

#include "game_template/save_system/Save.h"
#include "game_template/save_system/Serializer.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/testing/LogCapture.h"

#include <stdexcept>
#include <typeinfo>

using Engine::LogType;
using Engine::PreferenceStore;
using Quennel::SaveSystem::BaseData;
using Quennel::SaveSystem::LevelBasedData;
using Quennel::SaveSystem::Save;
using Quennel::SaveSystem::Serializer;
using SaveTests::Data;
using SaveTests::Document;
using SaveTests::PlainData;
using SaveTests::SaveStore;

namespace {
// Element order, indentation and line ends all count, because the result becomes part of a text
// compared as a whole. The values are the defaults of a new record; only the version varies.
std::string CommonFields(const std::string& version) {
	return "  <version>" + version +
	       "</version>\n"
	       "  <coins>0</coins>\n"
	       "  <connectionTimestamp>-1</connectionTimestamp>\n"
	       "  <dayRewardClaimedCount>0</dayRewardClaimedCount>\n"
	       "  <firstConnection>false</firstConnection>\n"
	       "  <vibrations>true</vibrations>\n"
	       "  <sounds>true</sounds>\n"
	       "  <level>0</level>\n";
}

// The fallback text keeps an absent key apart from a key that holds an empty text.
std::string Stored() {
	return PreferenceStore::GetString(Save::KEYNAME, "#NULL#");
}
} // namespace

TEST_F(SaveStore, AFirstLaunchStoresTheNewRecordAtOnceByteForByte) {
	const std::string version = Engine::Application::Version();
	{
		SCOPED_TRACE("a level-based record named Data");
		// Load has to be what creates the key, so it must be absent beforehand.
		EXPECT_FALSE(PreferenceStore::HasKey("SAVE"));
		const PlainData& record = Save::Load<PlainData>(nullptr, Save::KEYNAME);
		EXPECT_EQ(record.version, version);
		EXPECT_EQ(Stored(), Document("Data", CommonFields(version)));
	}
	// Without this deletion the second Load would find the first record's text and would not take
	// the first-launch path.
	Save::Delete(Save::KEYNAME);
	Relaunch();
	{
		SCOPED_TRACE("a record with two empty lists of flags");
		(void)Save::Load<Data>(nullptr, Save::KEYNAME);
		// An empty list is written as a self-closing element, and a new record writes no Nickname
		// element.
		EXPECT_EQ(Stored(),
		          Document("Data", CommonFields(version) + "  <KeyCount>0</KeyCount>\n"
		                                                   "  <PassengerSkinsUnlocked />\n"
		                                                   "  <WagonSkinsUnlocked />\n"
		                                                   "  <IsShopFirstAccess>true</IsShopFirstAccess>\n"));
	}
}

TEST_F(SaveStore, EveryFieldKindComesBackAfterARelaunch) {
	Data& record = Save::Load<Data>(nullptr, Save::KEYNAME);
	record.version = "1.2";
	// The numbers and flags from here on differ from a new record's defaults, so a field lost
	// while writing or reading comes back as its default and fails below.
	record.coins = -5;
	record.connectionTimestamp = 1728000000;
	record.dayRewardClaimedCount = 3;
	record.firstConnection = true;
	record.vibrations = false;
	record.sounds = false;
	record.level = 12;
	record.KeyCount = 2;
	// Holds three markup characters: the stored text must carry them as entities, and reading must
	// turn them back.
	record.Nickname = "a<b & c>";
	record.PassengerSkinsUnlocked = {true, false, true};
	record.WagonSkinsUnlocked = {false};
	record.IsShopFirstAccess = false;
	Save::Store(record, Save::KEYNAME);
	EXPECT_NE(Stored().find("<connectionTimestamp>1728000000</connectionTimestamp>"), std::string::npos);
	EXPECT_NE(Stored().find("<Nickname>a&lt;b &amp; c&gt;</Nickname>"), std::string::npos);
	Relaunch();
	const Data& read = Save::Load<Data>(nullptr, Save::KEYNAME);
	EXPECT_EQ(read.version, "1.2");
	EXPECT_EQ(read.coins, -5);
	EXPECT_EQ(read.connectionTimestamp, 1728000000);
	EXPECT_EQ(read.dayRewardClaimedCount, 3);
	EXPECT_TRUE(read.firstConnection);
	EXPECT_FALSE(read.vibrations);
	EXPECT_FALSE(read.sounds);
	EXPECT_EQ(read.level, 12);
	EXPECT_EQ(read.KeyCount, 2);
	EXPECT_EQ(read.Nickname, "a<b & c>");
	EXPECT_EQ(read.PassengerSkinsUnlocked, (std::vector<bool>{true, false, true}));
	EXPECT_EQ(read.WagonSkinsUnlocked, std::vector<bool>{false});
	EXPECT_FALSE(read.IsShopFirstAccess);
}

TEST_F(SaveStore, ReadingIgnoresUnknownElementsLayoutAndAttributesAndKeepsDefaultsForMissingFields) {
	// The text mixes what a reader may meet: an encoding declaration, an unknown element, an
	// attribute, white space around values, and 0 and 1 for flags. The level, the timestamp and
	// IsShopFirstAccess are left out, so they must show their defaults.
	PreferenceStore::SetString("SAVE", "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Data>"
	                                   "<version>0.9</version><coins>7</coins><legacy>1</legacy>"
	                                   "<vibrations> 0 </vibrations><sounds mode=\"x\">0</sounds>"
	                                   "<firstConnection>1</firstConnection><KeyCount>\n  3\n</KeyCount></Data>");
	Data& record = Save::Load<Data>(nullptr, Save::KEYNAME);
	EXPECT_EQ(record.version, "0.9");
	EXPECT_EQ(record.coins, 7);
	EXPECT_FALSE(record.vibrations);
	EXPECT_FALSE(record.sounds);
	EXPECT_TRUE(record.firstConnection);
	EXPECT_EQ(record.KeyCount, 3);
	EXPECT_EQ(record.level, 0);
	EXPECT_TRUE(record.IsShopFirstAccess);
	EXPECT_EQ(record.connectionTimestamp, -1);
	EXPECT_NE(Stored().find("<legacy>"), std::string::npos) << "a clean read leaves the stored text alone";
	// Storing writes from the record's fields, not from the text that was read, so the unknown
	// element and the attribute disappear, and the timestamp missing from the input is written as
	// -1.
	Save::Store(record, Save::KEYNAME);
	EXPECT_EQ(Stored().find("legacy"), std::string::npos);
	EXPECT_EQ(Stored().find("mode="), std::string::npos);
	EXPECT_NE(Stored().find("  <coins>7</coins>\n  <connectionTimestamp>-1</connectionTimestamp>\n"),
	          std::string::npos);
}

TEST_F(SaveStore, ADamagedRecordIsKeptAsideAndReplacedWithoutEndingTheProgram) {
	const std::string prefix = "[Save] The record under \"SAVE\" could not be read (";
	const std::string fresh = "started again from a new record";
	// Each case gives the stored text, a backup that may already exist (null for none), the coins
	// expected after loading, the key the damaged text must move to, and the end of the log line.
	// Unreadable documents start anew with 0 coins; the one with only a bad level keeps its coins
	// of 5 and resets the level to 0.
	const struct Case {
		const char* Name;
		std::string Text;
		const char* EarlierBackup;
		int Coins;
		const char* BackupKey;
		std::string LogTail;
	} cases[] = {
	    {"malformed", "<Data><coins>5</coins>", nullptr, 0, "SAVE.corrupt",
	     "The text is not an XML document: Start-end tags mismatch); kept as \"SAVE.corrupt\", " + fresh},
	    {"wrong root", "<Other><coins>5</coins></Other>", nullptr, 0, "SAVE.corrupt",
	     "The XML document's root Other is not Data.); kept as \"SAVE.corrupt\", " + fresh},
	    {"empty", "", nullptr, 0, "SAVE.corrupt",
	     "The text is not an XML document: No document element found); kept as \"SAVE.corrupt\", " + fresh},
	    {"one bad value", "<Data><coins>5</coins><level>4x</level><KeyCount>2</KeyCount></Data>", nullptr, 5,
	     "SAVE.corrupt",
	     "The element level holds a value that does not parse.); kept as \"SAVE.corrupt\", read with level at "
	     "their defaults"},
	    {"a document type declaring an entity",
	     "<?xml version=\"1.0\"?><!DOCTYPE Data [<!ENTITY e \"7\">]><Data><coins>&e;</coins></Data>", nullptr, 0,
	     "SAVE.corrupt", "The XML document declares a document type.); kept as \"SAVE.corrupt\", " + fresh},
	    {"a second damage", "garbage", "earlier damage", 0, "SAVE.corrupt.1",
	     "The text is not an XML document: No document element found); kept as \"SAVE.corrupt.1\", " + fresh},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Relaunch();
		// A backup left by the case before would push this one's to SAVE.corrupt.1, so each case
		// starts from an empty store.
		PreferenceStore::DeleteAll();
		if (c.EarlierBackup != nullptr) {
			PreferenceStore::SetString("SAVE.corrupt", c.EarlierBackup);
		}
		PreferenceStore::SetString("SAVE", c.Text);
		// Capturing starts after the store is prepared, just before the load whose message is
		// counted.
		Engine::Testing::LogCapture log;
		const Data& record = Save::Load<Data>(nullptr, Save::KEYNAME);
		EXPECT_EQ(record.coins, c.Coins);
		EXPECT_EQ(record.level, 0);
		EXPECT_EQ(&BaseData::Instance(), &record);
		// The backup must equal the damaged text exactly. For the empty case the fallback matters:
		// a missing backup would read as #NULL#, not as an empty text.
		EXPECT_EQ(PreferenceStore::GetString(c.BackupKey, "#NULL#"), c.Text);
		if (c.EarlierBackup != nullptr) {
			// An earlier backup is never overwritten; the new damage takes the next free name.
			EXPECT_EQ(PreferenceStore::GetString("SAVE.corrupt"), c.EarlierBackup);
		}
		// The loaded reference is const; the copy gives Serialize a modifiable object with the
		// same values.
		Data copy = record;
		EXPECT_EQ(Stored(), Serializer::Serialize(copy)) << "the result is stored at once";
		EXPECT_EQ(log.Count(LogType::Error, prefix + c.LogTail), 1)
		    << (log.Entries().empty() ? "" : log.Entries()[0].Message);
	}
}

// Clamping depends on the field: -1 claimed rewards and level -3 both read as 0 with one warning
// each, while coins of -40 are kept.
TEST_F(SaveStore, CountsReadBelowZeroBecomeZeroWhileCoinsMayStayNegative) {
	PreferenceStore::SetString("SAVE", "<Data><coins>-40</coins><dayRewardClaimedCount>-1</dayRewardClaimedCount>"
	                                   "<level>-3</level></Data>");
	Engine::Testing::LogCapture log;
	const PlainData& record = Save::Load<PlainData>(nullptr, Save::KEYNAME);
	EXPECT_EQ(record.coins, -40);
	EXPECT_EQ(record.dayRewardClaimedCount, 0);
	EXPECT_EQ(record.level, 0);
	EXPECT_EQ(log.Count(LogType::Warning, "[Save] The stored dayRewardClaimedCount -1 is below 0 and reads as 0"), 1);
	EXPECT_EQ(log.Count(LogType::Warning, "[Save] The stored level -3 is below 0 and reads as 0"), 1);
}

TEST_F(SaveStore, OnlyLoadMakesARecordCurrentAndTheCurrentOneIsReadAsItsOwnClass) {
	try {
		(void)BaseData::Instance();
		ADD_FAILURE() << "no exception";
	} catch (const std::logic_error& error) {
		EXPECT_STREQ(error.what(), "No class inherit from BaseData");
	}
	// Neither constructing, copying nor deserializing a record may make it the current one; the
	// null results below prove it.
	const Data constructed;
	const Data copied = constructed;
	EXPECT_EQ(BaseData::GetInstance<LevelBasedData>(), nullptr);
	EXPECT_EQ(Serializer::Deserialize<Data>("<Data><coins>3</coins></Data>")->coins, 3);
	// A root of another name gives null here, not an exception.
	EXPECT_EQ(Serializer::Deserialize<Data>("<Other />"), nullptr);
	EXPECT_EQ(BaseData::GetInstance<BaseData>(), nullptr);

	PlainData& loaded = Save::Load<PlainData>(nullptr, Save::KEYNAME);
	EXPECT_EQ(BaseData::GetInstance<LevelBasedData>(), &loaded);
	EXPECT_EQ(&BaseData::Instance(), &loaded);
	// The current record is a PlainData. Asking for a class it does not have throws, so a null
	// result is left to mean that no record is current.
	EXPECT_THROW((void)BaseData::GetInstance<Data>(), std::bad_cast);
}

TEST_F(SaveStore, AStoreThroughTheBaseWritesEveryFieldOfTheConcreteRecord) {
	Data& record = Save::Load<Data>(nullptr, Save::KEYNAME);
	record.PassengerSkinsUnlocked = {true, false};
	record.level = 4;
	// The same record is stored once as Data and once through a BaseData reference; equal texts
	// show that the writer follows the object's real class. IsShopFirstAccess is checked because
	// the common fields do not include it.
	Save::Store(record, "CONCRETE");
	BaseData& asBase = BaseData::Instance();
	Save::Store(asBase, Save::KEYNAME);
	EXPECT_EQ(Stored(), PreferenceStore::GetString("CONCRETE"));
	EXPECT_NE(Stored().find("<IsShopFirstAccess>true</IsShopFirstAccess>"), std::string::npos);
}

// The callback reads the level through GetInstance, so the record must already be loaded and
// current when it runs. The first run sees level 0 and stores 5, the second sees 5, and the last
// load has no callback and reaches only the listener.
TEST_F(SaveStore, EveryLoadCallsItsCallbackThenTheLoadedListeners) {
	std::vector<std::string> calls;
	const Engine::Subscription listener = Save::onLoaded.Subscribe([&] { calls.emplace_back("onLoaded"); });
	for (int run = 0; run < 2; ++run) {
		(void)Save::Load<PlainData>(
		    [&] { calls.push_back("whenLoad level " + std::to_string(BaseData::GetInstance<PlainData>()->level)); },
		    Save::KEYNAME);
		BaseData::GetInstance<PlainData>()->level = 5;
		Save::Store(BaseData::Instance(), Save::KEYNAME);
	}
	(void)Save::Load<PlainData>(nullptr, Save::KEYNAME);
	EXPECT_EQ(calls,
	          (std::vector<std::string>{"whenLoad level 0", "onLoaded", "whenLoad level 5", "onLoaded", "onLoaded"}));
}

TEST_F(SaveStore, AStoringListenerChangesTheRecordBeforeItIsWritten) {
	PlainData& record = Save::Load<PlainData>(nullptr, Save::KEYNAME);
	// The listener gets the live record by reference: coins go from 0 to 7 both in memory and in
	// the written text.
	const Engine::Subscription listener = Save::onStoring.Subscribe([](BaseData& stored) { stored.coins += 7; });
	Save::StoreCurrent(Save::KEYNAME, "test");
	EXPECT_EQ(record.coins, 7);
	EXPECT_NE(Stored().find("<coins>7</coins>"), std::string::npos);
}

TEST_F(SaveStore, DeleteAndDeleteKeyRemoveTheRecordAndIgnoreAnAbsentKey) {
	// Nothing is stored yet, so both ways of deleting must cope with an absent key.
	Save::Delete(Save::KEYNAME);
	Save::DeleteKey(Save::KEYNAME);
	(void)Save::Load<PlainData>(nullptr, Save::KEYNAME);
	Save::DeleteKey(Save::KEYNAME);
	EXPECT_FALSE(PreferenceStore::HasKey("SAVE"));
	// Puts the key back from the current record, so that Delete is also tried on a key that
	// exists.
	Save::Store(BaseData::Instance(), Save::KEYNAME);
	Save::Delete(Save::KEYNAME);
	EXPECT_FALSE(PreferenceStore::HasKey("SAVE"));
}

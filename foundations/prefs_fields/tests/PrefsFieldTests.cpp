/*
 * Checks the preference fields by comparing what a field holds with the text kept under its key.
 * The fixture's helpers read and plant raw texts without making a field, since making one already
 * loads or stores a value. The tests cover the stored encoding, loading, saving, damaged texts,
 * migration and cloud merging. Several make a second field under the same name with another
 * default, which shows whether a value was really stored.
 */
#include "foundations/prefs_fields/BoolPrefsField.h"
#include "foundations/prefs_fields/DecimalPrefsField.h"
#include "foundations/prefs_fields/DoublePrefsField.h"
#include "foundations/prefs_fields/EnumPrefsField.h"
#include "foundations/prefs_fields/FloatPrefsField.h"
#include "foundations/prefs_fields/IntPrefsField.h"
#include "foundations/prefs_fields/StringPrefsField.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/serialization/Base64.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"

#include "engine/testing/Bytes.h"

#include <gtest/gtest.h>

using Engine::LogType;
using Engine::PreferenceStore;
using Engine::Testing::LogCapture;
using namespace Tarvo::PrefsFields;

namespace Toolkit {
enum class AskConsentBehaviour : int32_t { Default = 0, ShouldAsk = 1, HasAsked = 2 };
}

// Must come before the first use of the enumeration in a codec or field, because the language
// requires a specialisation to be declared before it would be instantiated.
template <> struct Tarvo::PrefsFields::EnumStorageName<Toolkit::AskConsentBehaviour> {
	static constexpr std::string_view AssemblyName =
	    "Tarvo.MobileToolkit, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
	static constexpr std::string_view TypeName = "Tarvo.MobileToolkit.Common.MobileToolkitProfile+AskConsentBehaviour";
};

namespace {
using Engine::Testing::Bytes;
using Engine::Testing::Concat;
using Engine::Testing::TextBytes;

// Every test gets its own empty store.
class PrefsFieldStore : public testing::Test {
protected:
	void SetUp() override {
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		PreferenceStore::ReloadForTests();
	}
	// Runs before the members are destroyed, so the folder and the environment setting still exist
	// during this reload.
	void TearDown() override { PreferenceStore::ReloadForTests(); }

	static std::string Stored(const std::string_view name) {
		return PreferenceStore::GetString(PrefsStore::Key(name), "#NULL#");
	}
	static Bytes StoredBytes(const std::string_view name) { return Engine::Base64::Decode(Stored(name)).value(); }
	static void Store(const std::string_view name, const std::string_view text) {
		PreferenceStore::SetString(PrefsStore::Key(name), text);
	}

private:
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
};

const Bytes HEADER = Engine::Testing::NrbfHeader();

Engine::Decimal Dec(const char* text) {
	return Engine::Decimal::TryParse(text).value();
}
} // namespace

TEST_F(PrefsFieldStore, StoresKeysAndValuesInTheDocumentedEncoding) {
	// Making a field on an absent name stores its default at once, so none of the fields here
	// needs a Save.
	const BoolPrefsField consent("AdsConsent", true);
	EXPECT_EQ(consent.GetNameForCloud(), "AAEAAAD/////AQAAAAAAAAAGAQAAAApBZHNDb25zZW50Cw==");
	// The key is written out instead of taken from PrefsStore::Key, so a change in how keys are
	// built makes this fail.
	EXPECT_EQ(PreferenceStore::GetString("AAEAAAD/////AQAAAAAAAAAGAQAAAApBZHNDb25zZW50Cw=="),
	          "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=");

	const IntPrefsField seen("AdsInterSeen", 7);
	const Bytes intTail = Concat({{0x0C},
	                              TextBytes("System.Int32"),
	                              {0x01, 0x00, 0x00, 0x00, 0x07},
	                              TextBytes("m_value"),
	                              {0x00, 0x08, 0x07, 0x00, 0x00, 0x00, 0x0B}});
	const Bytes intBytes = StoredBytes("AdsInterSeen");
	// Stops the test here if the stream is too short, because the subtraction below would then
	// step before its beginning.
	ASSERT_GE(intBytes.size(), intTail.size());
	EXPECT_EQ(Bytes(intBytes.end() - static_cast<std::ptrdiff_t>(intTail.size()), intBytes.end()), intTail);

	const StringPrefsField version("FirebaseRemoteLatestVersion", "");
	EXPECT_EQ(StoredBytes("FirebaseRemoteLatestVersion"), Concat({HEADER, {0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0B}}));

	const EnumPrefsField<Toolkit::AskConsentBehaviour> ask("AskConsent", Toolkit::AskConsentBehaviour::HasAsked);
	// Spelled out again rather than read from EnumStorageName, so a change of the stored names is
	// noticed.
	const std::string assembly = "Tarvo.MobileToolkit, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
	const std::string type = "Tarvo.MobileToolkit.Common.MobileToolkitProfile+AskConsentBehaviour";
	// The names have 74 and 67 characters, and the stream format gives a length below 128 a single
	// byte, so the casts to uint8_t hold; a longer name would need a second length byte.
	EXPECT_EQ(StoredBytes("AskConsent"), Concat({HEADER,
	                                             {0x0C, 0x02, 0x00, 0x00, 0x00, static_cast<uint8_t>(assembly.size())},
	                                             TextBytes(assembly),
	                                             {0x05, 0x01, 0x00, 0x00, 0x00, static_cast<uint8_t>(type.size())},
	                                             TextBytes(type),
	                                             {0x01, 0x00, 0x00, 0x00, 0x07},
	                                             TextBytes("value__"),
	                                             {0x00, 0x08, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x0B}}));

	const DecimalPrefsField money("Money", Dec("-1.5"));
	const Bytes decimalBytes = StoredBytes("Money");
	EXPECT_EQ(
	    Bytes(decimalBytes.end() - 17, decimalBytes.end()),
	    (Bytes{0x00, 0x00, 0x01, 0x80, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0B}));
	const FloatPrefsField volume("Volume", 1.5f);
	const Bytes floatBytes = StoredBytes("Volume");
	EXPECT_EQ(Bytes(floatBytes.end() - 7, floatBytes.end()), (Bytes{0x00, 0x0B, 0x00, 0x00, 0xC0, 0x3F, 0x0B}));
}

TEST_F(PrefsFieldStore, ReadsAStoredValueWithoutWritingIt) {
	{
		DoublePrefsField timestamp("RegisteredForAttributionTS", 0.0);
		timestamp.SetValue(1234.5);
		timestamp.Save();
	}
	const std::string storedText = Stored("RegisteredForAttributionTS");
	// The default 9.0 differs from the stored 1234.5, so a load that fell back to it would show.
	const DoublePrefsField reread("RegisteredForAttributionTS", 9.0);
	EXPECT_EQ(reread.GetValue(), 1234.5);
	EXPECT_EQ(Stored("RegisteredForAttributionTS"), storedText);
	PreferenceStore::ReloadForTests();
	EXPECT_EQ(DoublePrefsField("RegisteredForAttributionTS", 9.0).GetValue(), 1234.5) << "the store kept it";
}

TEST_F(PrefsFieldStore, WritesOnlyChangedValuesOnSave) {
	IntPrefsField counter("AdsRewardedSeen", 0);
	// Making the field stored 0 and left it unchanged; this text, planted without the field's
	// knowledge, shows whether the next Save writes.
	Store("AdsRewardedSeen", "elsewhere");
	counter.Save(false);
	EXPECT_EQ(Stored("AdsRewardedSeen"), "elsewhere") << "nothing changed, nothing written";
	counter.SetValue(0);
	counter.Save(false);
	// The default 5 would appear if "elsewhere" were still stored, since that text cannot be
	// loaded; 0 proves that the write happened.
	EXPECT_EQ(IntPrefsField("AdsRewardedSeen", 5).GetValue(), 0) << "an equal value still marks the field changed";
	counter.AlterValue(3);
	counter.AlterValue(-1);
	counter.Save();
	EXPECT_EQ(IntPrefsField("AdsRewardedSeen", 5).GetValue(), 2);
	counter.SetValue(2147483647);
	counter.AlterValue(1);
	// 2147483647 + 1 wraps to -2147483648, written as a subtraction because the literal 2147483648
	// does not fit a 32-bit int.
	EXPECT_EQ(counter.GetValue(), -2147483647 - 1) << "32-bit wrap-around";

	BoolPrefsField flag("InternetChecker_FirstConnectionTest", false);
	flag.ToggleValue();
	flag.Save();
	EXPECT_TRUE(BoolPrefsField("InternetChecker_FirstConnectionTest", false).GetValue());
	DecimalPrefsField money("Money", Dec("1.10"));
	money.AlterValue(Dec("0.05"));
	money.Save();
	EXPECT_EQ(DecimalPrefsField("Money", Dec("0")).GetValue().ToString(), "1.15");
}

TEST_F(PrefsFieldStore, FallsBackToTheDefaultOnDamagedStoredTexts) {
	const std::string validBool = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
	// The texts fail at different stages: some cannot be decoded, others decode into an object of
	// another type, which the codec refuses for an int field.
	const struct Case {
		const char* Name;
		std::string Text;
	} cases[] = {
	    {"not Base64", "garbage!"},
	    {"empty", ""},
	    {"Base64 of nothing binary", "AAAA"},
	    {"truncated stream", validBool.substr(0, 40)},
	    {"a bool where an int lives", validBool},
	    {"a text where an int lives", StringExtensions::Binarise(std::string("7"))},
	    {"an enumeration where an int lives", StringExtensions::Binarise(Engine::NrbfEnum{"A", "B", 7})},
	    {"trailing garbage", StringExtensions::Binarise(int32_t{7}).substr(0, 68) + "CwA="},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Store("Counter", c.Text);
		// Made anew for each case and before the field, so that it holds just the messages of this
		// load.
		LogCapture capture;
		const IntPrefsField field("Counter", 42);
		EXPECT_EQ(field.GetValue(), 42);
		// Asserted rather than expected, as the lines below index both entries.
		ASSERT_EQ(capture.Entries().size(), 2u);
		EXPECT_EQ(capture.Entries()[0].Type, LogType::Error);
		EXPECT_EQ(capture.Entries()[0].Message, "Loading of Counter failed. Resetting to default values");
		EXPECT_EQ(capture.Entries()[1].Type, LogType::Error);
		EXPECT_FALSE(capture.Entries()[1].Message.empty());
		EXPECT_EQ(Stored("Counter"), c.Text) << "the damaged text stays until a change is saved";
	}
	using Names = EnumStorageName<Toolkit::AskConsentBehaviour>;
	// Each case differs from the expected type in its module, its type name or both. The value 2
	// is HasAsked and the default below is ShouldAsk, so a codec that ignored the names would
	// return HasAsked and fail the check.
	const struct EnumCase {
		const char* Name;
		Engine::NrbfEnum Stored;
	} enumCases[] = {
	    {"an enumeration of another type", {"Other", "Other+Enum", 2}},
	    {"the same type name from another module", {"Other", std::string(Names::TypeName), 2}},
	    {"another type of the same module", {std::string(Names::AssemblyName), "Other+Enum", 2}},
	};
	for (const EnumCase& c : enumCases) {
		SCOPED_TRACE(c.Name);
		Store("Consent", StringExtensions::Binarise(c.Stored));
		LogCapture capture;
		EXPECT_EQ(
		    EnumPrefsField<Toolkit::AskConsentBehaviour>("Consent", Toolkit::AskConsentBehaviour::ShouldAsk).GetValue(),
		    Toolkit::AskConsentBehaviour::ShouldAsk);
		EXPECT_EQ(capture.Count(LogType::Error, "Loading of Consent failed. Resetting to default values"), 1);
	}
}

TEST_F(PrefsFieldStore, MigratesValuesBetweenNames) {
	IntPrefsField::MigrateValue("Absent", "New");
	EXPECT_EQ(Stored("New"), "#NULL#");
	{ IntPrefsField old("Old", 5); }
	const std::string oldText = Stored("Old");
	IntPrefsField::MigrateValue("Old", "New");
	EXPECT_EQ(Stored("Old"), "#NULL#");
	EXPECT_EQ(Stored("New"), oldText);

	DoublePrefsField::MigrateFromInt("Absent");
	EXPECT_EQ(Stored("Absent"), "#NULL#");
	DoublePrefsField::MigrateFromInt("New");
	EXPECT_EQ(DoublePrefsField("New", 0.0).GetValue(), 5.0);
	const std::string migrated = Stored("New");
	// The stored object is now a double, which the int codec refuses before the write, so the text
	// stays the same.
	EXPECT_THROW(DoublePrefsField::MigrateFromInt("New"), std::invalid_argument) << "a second migration";
	EXPECT_EQ(Stored("New"), migrated);
}

TEST_F(PrefsFieldStore, MergesCloudValuesByMethod) {
	IntPrefsField replaced("Replaced", 1);
	// An int32_t selects the overload taking T, which changes the value in memory and does not
	// save.
	replaced.MergeWithCloudValue(int32_t{9});
	EXPECT_EQ(replaced.GetValue(), 9);
	EXPECT_EQ(IntPrefsField("Replaced", 0).GetValue(), 1) << "the typed merge does not mark the field changed";
	EXPECT_EQ(replaced.GetValueForCloud(), StringExtensions::Binarise(int32_t{9}));

	IntPrefsField highest("Highest", 1, IntPrefsField::MergeMethod::Highest);
	highest.MergeWithCloudValue(Engine::NrbfValue(int32_t{9}));
	EXPECT_EQ(highest.GetValue(), 1);
	// The conversion to int32_t raises before the merge, so value and store stay as they were.
	EXPECT_THROW(highest.MergeWithCloudValue(Engine::NrbfValue(std::string("9"))), std::invalid_argument);
}

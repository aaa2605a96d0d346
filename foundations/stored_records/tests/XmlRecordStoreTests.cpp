/*
 * Runs the record store against a preference store kept in a temporary folder, with a one-field
 * record. One test covers the absent key; the other damages the same key three times and follows
 * the backups, the rewritten record and the log.
 */
#include "foundations/stored_records/XmlRecordStore.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

using Engine::PreferenceStore;
using Tarvo::StoredRecords::StoredRecordState;
using Tarvo::StoredRecords::XmlRecordStore;

namespace {
// The default is 3 rather than 0, so a kept default can be told from a zeroed field.
struct Counter final : Engine::IXmlSerializable {
	int32_t count = 3;
	[[nodiscard]] std::string_view XmlTypeName() const override { return "Counter"; }
	void VisitXmlFields(Engine::XmlFieldVisitor& visitor) override { visitor.Field("count", count); }
};

constexpr const char* DEFAULT_COUNTER = R"(<?xml version="1.0" encoding="utf-16"?>
<Counter xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <count>3</count>
</Counter>)";

class RecordStore : public testing::Test {
protected:
	void SetUp() override {
		// The variable is set before the reload, so that the store reloads with the test's folder
		// in place.
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		PreferenceStore::ReloadForTests();
	}
	void TearDown() override { PreferenceStore::ReloadForTests(); }

private:
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
};
} // namespace

TEST_F(RecordStore, AnAbsentKeyLeavesTheDefaultsAndWritesNothing) {
	Counter counter;
	EXPECT_EQ(XmlRecordStore::Read("REC", counter, "[Rec]"), StoredRecordState::Absent);
	EXPECT_EQ(counter.count, 3);
	EXPECT_FALSE(PreferenceStore::HasKey("REC"));
}

TEST_F(RecordStore, EachDamagedTextGoesToItsOwnBackupAndTheRecordIsWrittenAtOnce) {
	Engine::Testing::LogCapture log;
	// The first text is a Counter whose value does not parse, so it is repaired. The other two are
	// no Counter document; the empty one shows that an existing key with no text is damaged, not
	// absent.
	const char* texts[] = {"<Counter><count>x</count></Counter>", "garbage", ""};
	const char* backups[] = {"REC.corrupt", "REC.corrupt.1", "REC.corrupt.2"};
	const StoredRecordState states[] = {StoredRecordState::Repaired, StoredRecordState::Replaced,
	                                    StoredRecordState::Replaced};
	for (int i = 0; i < 3; ++i) {
		SCOPED_TRACE(backups[i]);
		PreferenceStore::SetString("REC", texts[i]);
		Counter counter;
		EXPECT_EQ(XmlRecordStore::Read("REC", counter, "[Rec]"), states[i]);
		// Even the repaired record equals the default document, since its only field fell back to
		// 3.
		EXPECT_EQ(PreferenceStore::GetString("REC"), DEFAULT_COUNTER);
		// The fallback tells a missing backup from the third one, which rightly holds an empty
		// text.
		EXPECT_EQ(PreferenceStore::GetString(backups[i], "#NULL#"), texts[i]);
	}
	// The later passes left the first backup alone.
	EXPECT_EQ(PreferenceStore::GetString("REC.corrupt"), texts[0]);
	EXPECT_EQ(
	    log.Count(Engine::LogType::Error,
	              "[Rec] The record under \"REC\" could not be read (The element count holds a value that does not "
	              "parse.); kept as \"REC.corrupt\", read with count at their defaults"),
	    1);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[Rec] The record under \"REC\" could not be read"), 3);
}

/*
 * Hands stored text to the XML serializer and, unless it reads fully, copies the text to a free
 * backup key and writes the record back in its place. The state lives in the preference store and
 * the caller's record; nothing is kept here between calls.
 */
#include "foundations/stored_records/XmlRecordStore.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/serialization/XmlObjectSerializer.h"
#include "foundations/core/Debug.h"

namespace Tarvo::StoredRecords {
namespace {
std::string Joined(const std::vector<std::string>& names) {
	std::string joined;
	for (const std::string& name : names) {
		joined += (joined.empty() ? "" : ", ") + name;
	}
	return joined;
}
} // namespace

StoredRecordState XmlRecordStore::Read(const std::string_view key, Engine::IXmlSerializable& record,
                                       const std::string_view logTag) {
	// Only a missing key counts as absent. A key that holds an empty text goes on to the
	// serializer.
	if (!Engine::PreferenceStore::HasKey(key)) {
		return StoredRecordState::Absent;
	}
	const std::string text = Engine::PreferenceStore::GetString(key);
	const Engine::XmlReadReport report = Engine::XmlObjectSerializer::Read(text, record);
	if (report.Result == Engine::XmlReadReport::Outcome::Read) {
		return StoredRecordState::Read;
	}
	// The backup is written before the record that replaces the text, so a crash in between loses nothing.
	const std::string backupKey = FreeBackupKey(key);
	Engine::PreferenceStore::SetString(backupKey, text);
	// The record now holds the values that parsed and defaults for the rest, so the stored text is
	// replaced by one written from it.
	Write(key, record);
	const bool repaired = report.Result == Engine::XmlReadReport::Outcome::BadValues;
	const std::string kept = "kept as \"" + backupKey + "\", ";
	Debug::LogErrorCat(logTag, " The record under \"", key, "\" could not be read (", report.Error, "); ", kept,
	                   repaired ? "read with " + Joined(report.BadFields) + " at their defaults"
	                            : std::string("started again from a new record"));
	return repaired ? StoredRecordState::Repaired : StoredRecordState::Replaced;
}

void XmlRecordStore::Write(const std::string_view key, Engine::IXmlSerializable& record) {
	Engine::PreferenceStore::SetString(key, Engine::XmlObjectSerializer::Serialize(record));
}

// With ".corrupt" and ".corrupt.1" taken, this returns ".corrupt.2". The name is not reserved:
// until something is stored under it, a second call returns the same key.
std::string XmlRecordStore::FreeBackupKey(const std::string_view key) {
	const std::string first = std::string(key) + ".corrupt";
	std::string candidate = first;
	for (int index = 1; Engine::PreferenceStore::HasKey(candidate); ++index) {
		candidate = first + "." + std::to_string(index);
	}
	return candidate;
}
} // namespace Tarvo::StoredRecords

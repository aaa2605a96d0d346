#pragma once

#include "engine/serialization/IXmlSerializable.h"

#include <string>
#include <string_view>

namespace Tarvo::StoredRecords {
/// How the text under a record's key was found.
enum class StoredRecordState {
	/// No text under the key: the record keeps its defaults and nothing is written.
	Absent = 0,
	Read = 1,
	/// A document of the record's class with values that did not parse: those keep their defaults.
	Repaired = 2,
	/// Any other text: the record keeps its defaults.
	Replaced = 3,
};

/// One XML object record kept as text under a key of the preference store. A damaged text never ends the program
/// and is never lost: it is copied aside before the record that replaces it is written. Main thread only.
class XmlRecordStore {
public:
	/// Fills record, which holds its defaults, from the text under key. A text that is not wholly readable is first
	/// copied to FreeBackupKey(key); the record read from it (Repaired or Replaced) is then written under key at
	/// once, and an error tagged logTag ("[Save]") names the backup and the fields left at their defaults. No
	/// document type or entity declaration is ever applied.
	[[nodiscard]] static StoredRecordState Read(std::string_view key, Engine::IXmlSerializable& record,
	                                            std::string_view logTag);
	/// Writes the record's document under key, laid out by the record's own field walk; the store is not flushed.
	static void Write(std::string_view key, Engine::IXmlSerializable& record);
	/// The key a damaged text under key is copied to: the first of key + ".corrupt", ".corrupt.1", ".corrupt.2", ...
	/// that holds nothing, so an earlier backup is never overwritten.
	[[nodiscard]] static std::string FreeBackupKey(std::string_view key);
};
} // namespace Tarvo::StoredRecords

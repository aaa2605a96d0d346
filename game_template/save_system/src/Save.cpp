/*
 * Holds the one current record and moves it between memory and the preference store. Loading fills
 * a new record before it replaces the old one, and both ways of storing pass through Store.
 */
#include "game_template/save_system/Save.h"

#include "engine/app/Application.h"
#include "engine/core/EngineState.h"
#include "engine/prefs/PreferenceStore.h"
#include "foundations/core/Debug.h"
#include "foundations/stored_records/XmlRecordStore.h"

namespace Quennel::SaveSystem {
namespace {
using Tarvo::StoredRecords::StoredRecordState;
using Tarvo::StoredRecords::XmlRecordStore;

std::unique_ptr<BaseData>& Held() {
	static std::unique_ptr<BaseData> record;
	// Tests share one process: an engine reset ends the run the record belonged to.
	static const Engine::Subscription reset = Engine::EngineState::AddResetHook([] { record.reset(); });
	return record;
}
} // namespace

BaseData* Save::Current() {
	return Held().get();
}

void Save::LoadInto(std::unique_ptr<BaseData> record, const std::string_view keyName) {
	const StoredRecordState state = XmlRecordStore::Read(keyName, *record, "[Save]");
	if (state == StoredRecordState::Absent || state == StoredRecordState::Replaced) {
		// Nothing of the player's survived: the record starts like a first launch.
		record->version = Engine::Application::Version();
		// Made current before storing, since Store raises onStoring and its listeners may ask for
		// the current record. The moved-from pointer is null afterwards, hence *Held() below.
		Held() = std::move(record);
		Store(*Held(), keyName);
		return;
	}
	record->ClampReadValues();
	// This destroys the previous record, so references from an earlier Load end here.
	Held() = std::move(record);
}

void Save::Store(BaseData& data, const std::string_view keyName) {
	// Raised before the write, so that changes made by listeners are stored as well.
	onStoring.Raise(data);
	XmlRecordStore::Write(keyName, data);
}

void Save::StoreCurrent(const std::string_view keyName, const std::string_view caller) {
	BaseData* const current = Current();
	if (current == nullptr) {
		Debug::LogErrorCat("[Save] ", caller, ": no record was loaded, nothing is stored");
		return;
	}
	current->version = Engine::Application::Version();
	Store(*current, keyName);
}

void Save::Delete(const std::string_view keyName) {
	if (Engine::PreferenceStore::HasKey(keyName)) {
		Engine::PreferenceStore::DeleteKey(keyName);
	}
}

void Save::DeleteKey(const std::string_view keyName) {
	Delete(keyName);
}
} // namespace Quennel::SaveSystem

#include "meta_packages/template_core/Save.h"

#include "foundations/core/Debug.h"
#include "foundations/stored_records/XmlRecordStore.h"

#include "engine/app/Application.h"
#include "engine/core/EngineState.h"
#include "engine/prefs/PreferenceStore.h"

namespace Tarvo::Templates::Core {
namespace {
using Tarvo::StoredRecords::StoredRecordState;
using Tarvo::StoredRecords::XmlRecordStore;

std::unique_ptr<BaseData>& Held() {
	static std::unique_ptr<BaseData> record;
	// Tests share one process: an engine reset ends the run the record belonged to.
	static const Engine::Subscription reset = Engine::EngineState::AddResetHook([] { record.reset(); });
	return record;
}

// Set once per process by the record type's one-time initialiser, so it outlives engine resets.
std::optional<std::type_index>& RegisteredType() {
	static std::optional<std::type_index> type;
	return type;
}
} // namespace

std::optional<std::type_index> Save::SaveType() {
	return RegisteredType();
}

void Save::SetSaveType(const std::type_index type) {
	RegisteredType() = type;
}

BaseData* Save::Current() {
	return Held().get();
}

void Save::LoadInto(std::unique_ptr<BaseData> record, const std::string_view key) {
	const StoredRecordState state = XmlRecordStore::Read(key, *record, "[Save]");
	Held() = std::move(record);
	if (state == StoredRecordState::Absent || state == StoredRecordState::Replaced) {
		// Nothing of the player's survived: the record starts as on a first launch.
		Held()->Version = Engine::Application::Version();
		Store(*Held(), key);
	}
}

void Save::Store(BaseData& record, const std::string_view key) {
	if (!SaveType().has_value()) {
		Debug::LogErrorCat("[Save] No record type is registered: nothing is stored under \"", key, "\"");
		return;
	}
	XmlRecordStore::Write(key, record);
}

void Save::Delete(const std::string_view key) {
	if (Engine::PreferenceStore::HasKey(key)) {
		Engine::PreferenceStore::DeleteKey(key);
	}
}

void Save::DeleteKey(const std::string_view key) {
	Delete(key);
}
} // namespace Tarvo::Templates::Core

/*
 * Runs every preference operation against one lazily opened store, with a mutex held from the
 * check for an open store until the operation's result is ready. Dropping the store makes the next
 * operation open it again.
 */
#include "engine/prefs/PreferenceStore.h"

#include "PrefsStore.h"

#include "engine/app/Application.h"

#include <mutex>

namespace Engine {
namespace {
constexpr const char* FILE_NAME = "prefs.sqlite";

struct PrefsState {
	std::mutex Mutex;
	std::unique_ptr<PrefsStore> Store;
};

PrefsState& State() {
	// A local static is built once, on the first call, even when several threads arrive together.
	static PrefsState state;
	return state;
}

// Runs action on the open store, opening it first when needed, under the lock.
template <typename Action> auto WithStore(Action action) {
	PrefsState& state = State();
	const std::lock_guard lock(state.Mutex);
	if (state.Store == nullptr) {
		state.Store =
		    std::make_unique<PrefsStore>(std::filesystem::path(Application::PersistentDataPath()) / FILE_NAME);
	}
	// The lock is released only after the action returns, so an action must not call back into
	// this class: the mutex is not recursive.
	return action(*state.Store);
}
} // namespace

bool PreferenceStore::HasKey(const std::string_view key) {
	return WithStore([&](const PrefsStore& store) { return store.Find(key) != nullptr; });
}

std::string PreferenceStore::GetString(const std::string_view key, const std::string_view defaultValue) {
	return WithStore([&](const PrefsStore& store) {
		const std::string* value = store.Find(key);
		// Only a null pointer selects the default, so a value found as empty text is returned as
		// empty.
		return value != nullptr ? *value : std::string(defaultValue);
	});
}

void PreferenceStore::SetString(const std::string_view key, const std::string_view value) {
	WithStore([&](PrefsStore& store) { store.Set(key, value); });
}

void PreferenceStore::DeleteKey(const std::string_view key) {
	WithStore([&](PrefsStore& store) { store.Delete(key); });
}

void PreferenceStore::DeleteAll() {
	WithStore([](PrefsStore& store) { store.DeleteAll(); });
}

bool PreferenceStore::Save() {
	return WithStore([](PrefsStore& store) { return store.Flush(); });
}

void PreferenceStore::ReloadForTests() {
	PrefsState& state = State();
	const std::lock_guard lock(state.Mutex);
	state.Store.reset();
}
} // namespace Engine

/*
 * Forwards each preference call as a small lambda to one store shared by the process. The store is
 * created by the first call that needs it, and a single mutex covers both that creation and the
 * work done on it.
 */
#include "engine/prefs/PlayerPrefs.h"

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
	static PrefsState state;
	return state;
}

// Runs action on the open store, opening it first when needed, under the lock.
template <typename Action> auto WithStore(Action action) {
	PrefsState& state = State();
	const std::lock_guard lock(state.Mutex);
	if (state.Store == nullptr) {
		// If opening throws, Store stays null and the next call tries again.
		state.Store =
		    std::make_unique<PrefsStore>(std::filesystem::path(Application::PersistentDataPath()) / FILE_NAME);
	}
	return action(*state.Store);
}
}

bool PlayerPrefs::HasKey(const std::string_view key) {
	return WithStore([&](const PrefsStore& store) { return store.Find(key) != nullptr; });
}

std::string PlayerPrefs::GetString(const std::string_view key, const std::string_view defaultValue) {
	return WithStore([&](const PrefsStore& store) {
		const std::string* value = store.Find(key);
		// The text is copied while the lock is held, so the pointer from Find is not used after
		// another thread may change the store.
		return value != nullptr ? *value : std::string(defaultValue);
	});
}

void PlayerPrefs::SetString(const std::string_view key, const std::string_view value) {
	WithStore([&](PrefsStore& store) { store.Set(key, value); });
}

void PlayerPrefs::DeleteKey(const std::string_view key) {
	WithStore([&](PrefsStore& store) { store.Delete(key); });
}

void PlayerPrefs::DeleteAll() {
	WithStore([](PrefsStore& store) { store.DeleteAll(); });
}

void PlayerPrefs::Save() {
	WithStore([](PrefsStore& store) { store.Flush(); });
}

void PlayerPrefs::ReloadForTests() {
	PrefsState& state = State();
	const std::lock_guard lock(state.Mutex);
	// Taking the lock first lets a running action finish before its store is destroyed.
	state.Store.reset();
}
}

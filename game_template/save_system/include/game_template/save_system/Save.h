#pragma once

#include "game_template/save_system/BaseData.h"

#include "engine/core/Event.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>

namespace Quennel::SaveSystem {
/// The storage front of the one saved record, kept as XML text under a key of the preference store. Main thread only.
class Save {
public:
	static constexpr std::string_view KEYNAME = "SAVE";

	/// Raised at the end of every Load.
	static inline Engine::Event<Save> onLoaded;
	/// Raised at the start of every Store, before anything is written: a listener may still change the record, so
	/// what is stored includes it (the game credits the coins and keys still flying to their counters).
	static inline Engine::Event<Save, BaseData&> onStoring;

	/// Reads the record stored under keyName, or creates one with the application's version and stores it at once,
	/// and makes it the current record; then calls whenLoad (when given) and the onLoaded listeners. A damaged
	/// stored text is kept aside and replaced (see XmlRecordStore); it never ends the program. Returns the current
	/// record, which lives until the next Load or the engine's reset.
	template <typename T>
	requires std::derived_from<T, BaseData> && std::default_initializable<T>
	static T& Load(const std::function<void()>& whenLoad, std::string_view keyName);
	/// Writes data laid out by its own class (all fields of the concrete record, even when passed as BaseData)
	/// under keyName; the store is not flushed.
	static void Store(BaseData& data, std::string_view keyName);
	/// Sets the current record's version to the application's and stores it; without a current record it logs an
	/// error naming caller and stores nothing.
	static void StoreCurrent(std::string_view keyName, std::string_view caller);
	/// Deletes keyName from the preference store; nothing when absent.
	static void Delete(std::string_view keyName);
	/// The same as Delete.
	static void DeleteKey(std::string_view keyName);

	/// The current record, or nullptr before the first Load.
	[[nodiscard]] static BaseData* Current();

private:
	/// Fills record from keyName or stores it as a new one, then makes it current.
	static void LoadInto(std::unique_ptr<BaseData> record, std::string_view keyName);
	static void RaiseLoaded() { onLoaded.Raise(); }
};

template <typename T>
requires std::derived_from<T, BaseData> && std::default_initializable<T> T&
Save::Load(const std::function<void()>& whenLoad, const std::string_view keyName) {
	LoadInto(std::make_unique<T>(), keyName);
	if (whenLoad) {
		whenLoad();
	}
	RaiseLoaded();
	// A listener may have loaded again; the record returned is the current one.
	return dynamic_cast<T&>(BaseData::Instance());
}
} // namespace Quennel::SaveSystem

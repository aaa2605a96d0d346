#pragma once

#include "meta_packages/template_core/BaseData.h"

#include "engine/core/Event.h"
#include "engine/reflection/TypeRegistry.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>

namespace Tarvo::Templates::Core {
/// The storage front of the packaged template's one record, kept as XML text under a preference key. A concrete
/// record type registers itself in the type registry with an initialiser that calls SetSaveType; Load runs it.
/// Main thread only.
class Save {
public:
	static constexpr std::string_view KEYNAME = "SAVE";

	/// Raised at the end of every Load.
	static inline Engine::Event<Save> OnLoad;

	/// The record type Store writes; none until a record type's initialiser ran.
	[[nodiscard]] static std::optional<std::type_index> SaveType();
	template <typename T>
	requires std::derived_from<T, BaseData>
	static void SetSaveType() { SetSaveType(std::type_index(typeid(T))); }
	static void SetSaveType(std::type_index type);

	/// Reads the T stored under key, or creates one with the application's version and stores it at once, and makes
	/// it the current record; then calls whenLoad (when given) and raises OnLoad. A stored text that is not wholly a
	/// T is kept aside under key + ".corrupt" (then ".corrupt.1", ...) and replaced by what of it could be read.
	template <typename T>
	requires std::derived_from<T, BaseData> && std::default_initializable<T>
	static T& Load(const std::function<void()>& whenLoad, std::string_view key);
	/// Writes record under key, laid out by its own class; the store is not flushed. With no SaveType registered it
	/// logs an error and writes nothing.
	static void Store(BaseData& record, std::string_view key);
	/// Removes key when present.
	static void Delete(std::string_view key);
	/// The same as Delete.
	static void DeleteKey(std::string_view key);

	/// The current record, or nullptr before the first Load; it lives until the next Load or the engine's reset.
	[[nodiscard]] static BaseData* Current();

private:
	static void LoadInto(std::unique_ptr<BaseData> record, std::string_view key);
	static void RaiseLoaded() { OnLoad.Raise(); }
};

template <typename T>
requires std::derived_from<T, BaseData> && std::default_initializable<T> T&
Save::Load(const std::function<void()>& whenLoad, const std::string_view key) {
	Engine::Reflection::TypeRegistry::CallStaticConstructor(typeid(T));
	LoadInto(std::make_unique<T>(), key);
	if (whenLoad) {
		whenLoad();
	}
	RaiseLoaded();
	// A listener may have loaded again: the record returned is the current one.
	return dynamic_cast<T&>(*Current());
}
} // namespace Tarvo::Templates::Core

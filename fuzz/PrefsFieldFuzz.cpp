#include "FuzzCheck.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/prefs_fields/PrefsValueCodec.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {
enum class Choice : int32_t { First = 0, Second = 1 };
} // namespace

template <> struct Tarvo::PrefsFields::EnumStorageName<Choice> {
	static constexpr std::string_view AssemblyName = "Fuzz, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
	static constexpr std::string_view TypeName = "Fuzz.Choice";
};

namespace {
// A field's load: the stored text decoded, then read as the field's type; every failure is an invalid_argument, which
// the field logs before it falls back to its default.
template <typename T> void Load(const std::string_view text) {
	try {
		const T value = Tarvo::PrefsFields::PrefsValueCodec<T>::FromStored(StringExtensions::Debinarise(text));
		// What loads stores back as a text that loads to the same value.
		const std::string stored = StringExtensions::Binarise(Tarvo::PrefsFields::PrefsValueCodec<T>::ToStored(value));
		const T again = Tarvo::PrefsFields::PrefsValueCodec<T>::FromStored(StringExtensions::Debinarise(stored));
		if constexpr (std::is_floating_point_v<T>) {
			FUZZ_CHECK(again == value || (again != again && value != value));
		} else {
			FUZZ_CHECK(again == value);
		}
	} catch (const std::invalid_argument&) {
	}
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
	const std::string_view text(reinterpret_cast<const char*>(data), size);
	Load<bool>(text);
	Load<int32_t>(text);
	Load<float>(text);
	Load<double>(text);
	Load<std::string>(text);
	Load<Engine::Decimal>(text);
	Load<Choice>(text);
	return 0;
}

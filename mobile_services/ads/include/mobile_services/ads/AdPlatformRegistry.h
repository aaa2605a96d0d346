#pragma once

#include "mobile_services/ads/AdPlatform.h"

#include "engine/core/TypeName.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Tarvo::MobileToolkit::Ads {
/// The ad platform classes the settings may name, by dotted type name. Filled only with types, never from text.
class AdPlatformRegistry {
public:
	struct Entry {
		std::string TypeName;
		std::function<std::unique_ptr<AdPlatform>()> Create;
	};

	/// Adds T under its dotted type name; a type registered again keeps its first entry.
	template <typename T>
	requires std::derived_from<T, AdPlatform>
	static void Register() {
		Add(Engine::TypeName<T>(), [] { return std::unique_ptr<AdPlatform>(std::make_unique<T>()); });
	}
	/// The entry of className ("Namespace.Type", optionally followed by ", Assembly..."), or none.
	[[nodiscard]] static const Entry* Find(std::string_view className);

private:
	static void Add(std::string typeName, std::function<std::unique_ptr<AdPlatform>()> create);
};
} // namespace Tarvo::MobileToolkit::Ads

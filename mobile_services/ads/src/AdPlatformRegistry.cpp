/*
 * Keeps the list of ad platforms that can be created by name. Add ignores a name already listed,
 * so the first registration wins. Find compares only the trimmed part before a comma, so "A.B, C"
 * finds "A.B". Its pointer leads into a vector and may dangle after a later Add.
 */
#include "mobile_services/ads/AdPlatformRegistry.h"

#include <algorithm>
#include <vector>

namespace Tarvo::MobileToolkit::Ads {
namespace {
// Built on first call, so registrations made during static initialisation find it ready.
std::vector<AdPlatformRegistry::Entry>& Entries() {
	static std::vector<AdPlatformRegistry::Entry> entries;
	return entries;
}

std::string_view Trimmed(std::string_view text) {
	const std::size_t first = text.find_first_not_of(" \t");
	if (first == std::string_view::npos) {
		return {};
	}
	text.remove_prefix(first);
	return text.substr(0, text.find_last_not_of(" \t") + 1);
}
} // namespace

const AdPlatformRegistry::Entry* AdPlatformRegistry::Find(const std::string_view className) {
	// An assembly-qualified name carries the assembly after the first comma.
	const std::string_view typeName = Trimmed(className.substr(0, className.find(',')));
	const auto found = std::find_if(Entries().begin(), Entries().end(),
	                                [typeName](const Entry& entry) { return entry.TypeName == typeName; });
	return found == Entries().end() ? nullptr : &*found;
}

void AdPlatformRegistry::Add(std::string typeName, std::function<std::unique_ptr<AdPlatform>()> create) {
	if (Find(typeName) == nullptr) {
		Entries().push_back(Entry{std::move(typeName), std::move(create)});
	}
}
} // namespace Tarvo::MobileToolkit::Ads

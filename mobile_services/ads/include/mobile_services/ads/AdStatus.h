/*
 * Numbers the events of an ad's life that status notifications carry and gives each a log text; a
 * value outside the list, such as 9 cast to the type, reads as "Unknown".
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Tarvo::MobileToolkit::Ads {
enum class AdStatus : int32_t { Show = 0, ShowError = 1, Hide = 2, Click = 3, LoadSuccess = 4, LoadError = 5 };

/// The member's name, as log lines print it.
[[nodiscard]] constexpr std::string_view NameOf(const AdStatus status) {
	switch (status) {
	case AdStatus::Show: return "Show";
	case AdStatus::ShowError: return "ShowError";
	case AdStatus::Hide: return "Hide";
	case AdStatus::Click: return "Click";
	case AdStatus::LoadSuccess: return "LoadSuccess";
	case AdStatus::LoadError: return "LoadError";
	}
	return "Unknown";
}
} // namespace Tarvo::MobileToolkit::Ads

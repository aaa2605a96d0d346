#pragma once

#include <cstdint>
#include <string_view>

namespace Tarvo::MobileToolkit::Ads {
/// FloatingSpace has no ad unit and no placement table: it exists for analytics only.
enum class AdType : int32_t { Banner = 0, Interstitial = 1, RewardedVideo = 2, FloatingSpace = 3 };

/// The member's name, as log lines print it.
[[nodiscard]] constexpr std::string_view NameOf(const AdType type) {
	switch (type) {
	case AdType::Banner: return "Banner";
	case AdType::Interstitial: return "Interstitial";
	case AdType::RewardedVideo: return "RewardedVideo";
	case AdType::FloatingSpace: return "FloatingSpace";
	}
	return "Unknown";
}
} // namespace Tarvo::MobileToolkit::Ads

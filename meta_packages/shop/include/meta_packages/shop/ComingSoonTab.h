#pragma once

#include "meta_packages/shop/BaseShopTab.h"

#include <string_view>

namespace Tarvo::Shop {
/// A tab with nothing to offer yet: it switches to its own content and says so.
class ComingSoonTab : public BaseShopTab {
public:
	static constexpr std::string_view COMING_SOON_MESSAGE = "Coming Soon!";

	/// Changes to this tab, then shows "Coming Soon!" in the banner.
	void TabButton_OnClick() override;
};
} // namespace Tarvo::Shop

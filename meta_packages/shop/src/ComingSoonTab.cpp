/*
 * Changes to its tab like the base class, then shows the coming-soon banner.
 */
#include "meta_packages/shop/ComingSoonTab.h"

#include "ShopFeedback.h"

namespace Tarvo::Shop {
void ComingSoonTab::TabButton_OnClick() {
	BaseShopTab::TabButton_OnClick();
	Feedback::Banner(COMING_SOON_MESSAGE);
}
} // namespace Tarvo::Shop

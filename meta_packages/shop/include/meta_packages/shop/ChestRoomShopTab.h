#pragma once

#include "meta_packages/shop/BaseShopTab.h"

namespace Tarvo::Shop {
/// The tab placed for the skins won in the chest room.
class ChestRoomShopTab : public BaseShopTab {};
} // namespace Tarvo::Shop

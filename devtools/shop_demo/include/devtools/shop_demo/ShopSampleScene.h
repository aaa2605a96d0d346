#pragma once

#include <string_view>

namespace Tarvo::Shop {
class CanvasShop;
class SoftShopCurrencyTab;
} // namespace Tarvo::Shop

namespace Tarvo::Shop::Demo {
class DEMO_ShopCanvasCoins;
class DEMO_ShopCanvasMenu;
class DEMO_ShopCanvasSettings;
class DEMO_ShopDataManager;

/// The shop sample: the packaged template's managers around a menu, an in-game screen, settings, a coin counter and
/// the skin shop with its coin tab, chest-room tab and 3D previews.
class ShopSampleScene {
public:
	static constexpr std::string_view NAME = "DEMO_Shop";

	struct Parts {
		DEMO_ShopDataManager* Data = nullptr;
		CanvasShop* Shop = nullptr;
		SoftShopCurrencyTab* CoinTab = nullptr;
		DEMO_ShopCanvasMenu* Menu = nullptr;
		DEMO_ShopCanvasSettings* Settings = nullptr;
		DEMO_ShopCanvasCoins* Coins = nullptr;
	};

	static Parts Build();
	static void Register();
};
} // namespace Tarvo::Shop::Demo

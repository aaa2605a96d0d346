#pragma once

#include "meta_packages/shop/CanvasShop.h"
#include "meta_packages/shop/ChestRoomShopTab.h"
#include "meta_packages/shop/ComingSoonTab.h"
#include "meta_packages/shop/DefaultSkinPreview.h"
#include "meta_packages/shop/SkinButton.h"
#include "meta_packages/shop/SoftCurrencyBuyButton.h"
#include "meta_packages/shop/SoftShopCurrencyTab.h"

#include "meta_packages/template_core/BaseDataManager.h"
#include "meta_packages/template_core/BaseGameManager.h"
#include "meta_packages/template_core/Skin.h"
#include "meta_packages/template_core/SkinManager.h"

#include "mobile_services/testing/ToolkitTestWorld.h"
#include "toolkit/widgets/IRewardedAds.h"

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace ShopTests {
/// The ad flow as the rewarded-ad button sees it: always ready; a test closes each shown video.
class FakeRewardedAds final : public Tarvo::Widgets::IRewardedAds {
public:
	[[nodiscard]] bool IsRewardedVideoReady() const override { return true; }
	bool ShowRewardedVideo(const std::string& /*placement*/) override { return ++Shown > 0; }
	[[nodiscard]] bool IsPlaytestBuild() const override { return false; }
	[[nodiscard]] Engine::Subscription SubscribeRewardedStatus(std::function<void(bool)> /*handler*/) override {
		return {};
	}
	[[nodiscard]] Engine::Subscription SubscribeAfterClose(std::function<void(bool)> handler) override {
		return Closed.Subscribe(std::move(handler));
	}
	void StartLastingRoutine(Engine::Routine /*routine*/) override {}
	void Close(const bool rewarded) { Closed.Raise(rewarded); }

	int Shown = 0;
	Engine::Event<FakeRewardedAds, bool> Closed;
};

/// One cell's looks, as the player sees them.
struct CellLooks {
	bool Locked = false;
	bool Unlocked = false;
	bool Selected = false;
	bool Picture = false;
	bool LockText = false;
	bool operator==(const CellLooks&) const = default;
};

/// The shop on its canvas under a started toolkit: a coin tab of `shopCells` cells, a chest-room tab of one cell and a
/// coming-soon tab of `soonCells` (mystery-box cells, with no preview and no skins), the previews of both methods, the
/// data, skin, widget and haptics managers, a banner, recording analytics and a fake ad flow. Skins: ByDefault 0, Shop
/// 0 to 2, ChestRoom 0; nothing unlocked, 0 coins. Every event of note lands in Log() in order. Frames of 0.02 s; the
/// first frame has run.
class ShopWorld {
public:
	explicit ShopWorld(int shopCells = 3, int soonCells = 0);
	~ShopWorld();

	[[nodiscard]] Engine::Testing::TestLoop& Loop() { return m_Toolkit.Sdk.Loop; }
	[[nodiscard]] Tarvo::Templates::Core::BaseData& Record() const;
	[[nodiscard]] static std::vector<std::string>& Log();
	/// The haptic presets played so far, by name.
	[[nodiscard]] static std::vector<std::string> Haptics();
	[[nodiscard]] static CellLooks Looks(const Tarvo::Shop::SkinButton& cell);
	/// The scene objects under the preview's spawn place, those destroyed this frame included.
	[[nodiscard]] std::vector<Engine::SceneObject*> PreviewModels(const Tarvo::Shop::DefaultSkinPreview& preview) const;
	/// Shows the canvas and runs its show to the end.
	void Open();
	void Close();
	void Click(Engine::Button& button) const;
	[[nodiscard]] bool Locked() const;

	std::vector<std::unique_ptr<Tarvo::Templates::Core::Skin>> Skins;
	std::shared_ptr<FakeRewardedAds> Ads = std::make_shared<FakeRewardedAds>();
	std::shared_ptr<Engine::Material> Hidden;
	Tarvo::Templates::Core::BaseGameManager* States = nullptr;
	Tarvo::Templates::Core::BaseDataManager* Data = nullptr;
	Tarvo::Templates::Core::SkinManager* SkinList = nullptr;
	Tarvo::Shop::CanvasShop* Canvas = nullptr;
	Tarvo::Shop::SoftShopCurrencyTab* ShopTab = nullptr;
	Tarvo::Shop::ChestRoomShopTab* ChestTab = nullptr;
	Tarvo::Shop::ComingSoonTab* SoonTab = nullptr;
	Tarvo::Shop::DefaultSkinPreview* ShopPreview = nullptr;
	Tarvo::Shop::DefaultSkinPreview* ChestPreview = nullptr;
	Tarvo::Shop::SoftCurrencyBuyButton* Buy = nullptr;
	Tarvo::Widgets::RewardedAdButton* AdButton = nullptr;
	std::vector<Tarvo::Shop::SkinButton*> ShopCells;

private:
	void BuildManagers();
	void BuildCanvas(int shopCells, int soonCells);
	void BuildPreviews();

	Tarvo::MobileToolkit::Testing::ToolkitTestWorld m_Toolkit;
	std::vector<Engine::Subscription> m_Watches;
};
} // namespace ShopTests

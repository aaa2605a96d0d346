/*
 * Exercises the shop canvas the way a player would, through its tab, cell and close buttons, and
 * checks what the cells, tab contents and previews show afterwards. Each test builds its own
 * ShopWorld, sets up the saved record, opens the canvas and then clicks. Clicks take effect at
 * once, but replaced preview models stay in the scene until the frame ends, so model counts depend
 * on when the loop is stepped. ShopWorld's event log and haptics list show which side effects a
 * click had.
 */
#include "ShopWorld.h"

#include "meta_packages/shop/SkinPreviewManager.h"

#include "toolkit/widgets/CanvasBannerMessage.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

using ShopTests::CellLooks;
using ShopTests::ShopWorld;
using Tarvo::Shop::SkinButton;

namespace {
// The flags follow CellLooks: locked, unlocked, selected, picture, lock text. Selection replaces
// the locked or unlocked object with the selected one, while the picture and the lock text keep
// telling whether the skin is owned.
constexpr CellLooks LOCKED{true, false, false, false, true};
constexpr CellLooks LOCKED_SELECTED{false, false, true, false, true};
constexpr CellLooks UNLOCKED{false, true, false, true, false};
constexpr CellLooks UNLOCKED_SELECTED{false, false, true, true, false};

// The size check returns from this helper alone, so it guards the indexing below but does not end
// the calling test. The trace adds the failing cell's index.
void ExpectLooks(const std::vector<SkinButton*>& cells, const std::vector<CellLooks>& looks) {
	ASSERT_EQ(cells.size(), looks.size());
	for (std::size_t i = 0; i < cells.size(); ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(ShopWorld::Looks(*cells[i]), looks[i]);
	}
}

// Whether every renderer of the model draws the hidden material in all its slots.
bool Silhouette(const Engine::SceneObject& model, const std::shared_ptr<Engine::Material>& hidden) {
	for (const Engine::Renderer* renderer : model.GetComponentsInChildren<Engine::Renderer>()) {
		for (const std::shared_ptr<Engine::Material>& material : renderer->sharedMaterials()) {
			// Compares pointers, so a copy of the hidden material with the same colour would not
			// count.
			if (material != hidden) {
				return false;
			}
		}
	}
	// A model without renderers also ends up here, so a true result means more beside a check of
	// the model's name.
	return true;
}
} // namespace

// Shop skins start at 100 and chest-room skins at 200, so the third coin cell is 100 + 2 = 102.
// ShopWorld also makes a spare Shop preview, which must not replace the first.
TEST(ShopTabs, CellsStandForTheirMethodPlusTheirIndexAndTabsForTheirMethodsPreview) {
	ShopWorld world;
	std::vector<int32_t> ids;
	for (const SkinButton* cell : world.ShopCells) {
		ids.push_back(cell->SkinId());
	}
	EXPECT_EQ(ids, (std::vector<int32_t>{100, 101, 102}));
	EXPECT_EQ(world.ChestTab->SkinButtons().front().Get()->SkinId(), 200);
	EXPECT_EQ(Tarvo::Shop::SkinPreviewManager::Instance()->GetPreview(Tarvo::Templates::Core::SkinUnlockMethod::Shop),
	          world.ShopPreview)
	    << "the first preview of a method";
	EXPECT_EQ(world.Canvas->BaseTabs().size(), 3u);
}

TEST(ShopTabs, ClickingALockedCellSelectsItForViewingOnlyAndAnUnlockedOneEquipsIt) {
	ShopWorld world;
	// Of the three coin cells only 101 is owned; 100 and 102 stay locked.
	world.Record().UnlockedSkins = {0, 101};
	world.Open();
	ShopWorld::Log().clear();
	// The haptics list is rebuilt from the SDK's record and cannot be cleared like the log, so
	// later checks compare against this count.
	const std::size_t hapticsBefore = ShopWorld::Haptics().size();

	world.Click(*world.ShopCells[0]->m_Button.Get());
	ExpectLooks(world.ShopCells, {LOCKED_SELECTED, UNLOCKED, LOCKED});
	EXPECT_TRUE(ShopWorld::Log().empty()) << "no skin change, no analytics";
	EXPECT_EQ(ShopWorld::Haptics().size(), hapticsBefore);
	ASSERT_EQ(world.PreviewModels(*world.ShopPreview).size(), 1u);
	EXPECT_EQ(world.PreviewModels(*world.ShopPreview).back()->name(), "Model100");
	EXPECT_TRUE(Silhouette(*world.PreviewModels(*world.ShopPreview).back(), world.Hidden));

	world.Loop().Step();
	world.Click(*world.ShopCells[1]->m_Button.Get());
	ExpectLooks(world.ShopCells, {LOCKED, UNLOCKED_SELECTED, LOCKED});
	EXPECT_EQ(ShopWorld::Log(), (std::vector<std::string>{"OnSkinChanged 101", "Skin_equipped_id_101"}));
	EXPECT_EQ(ShopWorld::Haptics().size(), hapticsBefore + 1);
	EXPECT_EQ(ShopWorld::Haptics().back(), "LightImpact");
	EXPECT_EQ(world.Record().CurrentSkinId, 0) << "the package's skin records no selection";
	// Rebuilt twice in the frame (the skin change, then the click); the older models go at its end.
	EXPECT_EQ(world.PreviewModels(*world.ShopPreview).size(), 3u);
	// The three models were Model100 from the earlier click and Model101 built twice. Ending the
	// frame removes the first two.
	world.Loop().Step();
	ASSERT_EQ(world.PreviewModels(*world.ShopPreview).size(), 1u);
	EXPECT_EQ(world.PreviewModels(*world.ShopPreview).back()->name(), "Model101");
	EXPECT_FALSE(Silhouette(*world.PreviewModels(*world.ShopPreview).back(), world.Hidden));
	EXPECT_EQ(world.PreviewModels(*world.ShopPreview).back()->transform().position(),
	          world.ShopPreview->m_PlaceToSpawnSkinPreview.Get()->position());

	// Equipping left the record at 0, so the test writes 101 itself. The click on cell 2 while
	// closed then moves the selection, and reopening must drop it in favour of the record.
	world.Record().CurrentSkinId = 101;
	world.Close();
	world.Click(*world.ShopCells[2]->m_Button.Get());
	world.Open();
	SCOPED_TRACE("the record's selection again");
	ExpectLooks(world.ShopCells, {LOCKED, UNLOCKED_SELECTED, LOCKED});
}

TEST(ShopTabs, EveryOpeningLandsOnTheFirstTabAndTheComingSoonTabSaysSo) {
	ShopWorld world;
	world.Open();
	world.Click(*world.SoonTab->m_TabButton.Get());
	EXPECT_FALSE(world.ShopTab->m_Content.Get()->activeSelf());
	EXPECT_TRUE(world.SoonTab->m_Content.Get()->activeSelf());
	EXPECT_TRUE(world.SoonTab->m_VisualOn.Get()->activeSelf());
	EXPECT_FALSE(world.SoonTab->m_VisualOff.Get()->activeSelf());
	const Engine::Text* banner =
	    Tarvo::Widgets::CanvasBannerMessage::Instance()->GetComponentInChildren<Engine::Text>();
	EXPECT_EQ(banner->text(), "Coming Soon!");

	// Leaves a tab other than the first active before closing, so landing on the coin tab cannot
	// be a leftover.
	world.Click(*world.ChestTab->m_TabButton.Get());
	EXPECT_TRUE(world.ChestTab->m_Content.Get()->activeSelf());
	world.Close();
	world.Open();
	EXPECT_TRUE(world.ShopTab->m_Content.Get()->activeSelf());
	EXPECT_TRUE(world.ShopTab->m_VisualOn.Get()->activeSelf());
	// The casts give both pointers one type, without which the braced list has no deducible
	// element type.
	for (const Tarvo::Shop::BaseShopTab* other : {static_cast<Tarvo::Shop::BaseShopTab*>(world.ChestTab),
	                                              static_cast<Tarvo::Shop::BaseShopTab*>(world.SoonTab)}) {
		EXPECT_FALSE(other->m_Content.Get()->activeSelf());
		EXPECT_TRUE(other->m_VisualOff.Get()->activeSelf());
	}
	world.Click(*world.Canvas->m_CloseButton.Get());
}

// Skin 200 belongs to the chest room, so opening on the coin tab must leave the Shop preview
// empty. Since the skin is unlocked, its model keeps its own materials.
TEST(ShopTabs, AShowOfTheSelectedSkinPreviewsItOnlyInItsMethodsPreview) {
	ShopWorld world;
	world.Record().CurrentSkinId = 200;
	world.Record().UnlockedSkins = {200};
	world.Open();
	EXPECT_TRUE(world.PreviewModels(*world.ShopPreview).empty()) << "the first tab's preview shows no chest skin";
	world.Click(*world.ChestTab->m_TabButton.Get());
	ASSERT_EQ(world.PreviewModels(*world.ChestPreview).size(), 1u);
	EXPECT_FALSE(Silhouette(*world.PreviewModels(*world.ChestPreview).back(), world.Hidden));
}

TEST(ShopFaults, AnIdNamingNoSkinIsReportedOnceDrawnLockedAndNeverPreviewed) {
	// Must exist before the world, because the missing preview is already reported while the world
	// is being built.
	Engine::Testing::LogCapture log;
	// Four coin cells reach id 103, one past the last Shop skin, 102.
	ShopWorld world(4, 1);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[Shop] The tab Soon of method 300 has no preview"), 1);
	world.Record().CurrentSkinId = 150;
	world.Open();
	world.Close();
	// The second opening meets the same two bad ids, and the counts below must still be 1.
	world.Open();
	EXPECT_EQ(
	    log.Count(Engine::LogType::Error, "[Shop] No skin has the id 103 of the cell Coins cell 3: it is drawn locked"),
	    1);
	EXPECT_EQ(log.Count(Engine::LogType::Error, "[Shop] The selected skin id 150 names no skin: nothing is previewed"),
	          1);
	EXPECT_EQ(ShopWorld::Looks(*world.ShopCells[3]), LOCKED);
	world.Click(*world.ShopCells[3]->m_Button.Get());
	EXPECT_EQ(ShopWorld::Looks(*world.ShopCells[3]), LOCKED_SELECTED);
	world.Loop().Step();
	EXPECT_TRUE(world.PreviewModels(*world.ShopPreview).empty());
	world.Click(*world.SoonTab->m_TabButton.Get());
	EXPECT_TRUE(world.SoonTab->m_Content.Get()->activeSelf()) << "a tab without a preview still shows";
}

TEST(ShopCanvas, TheBumpShakesThePreviewImageFromScaleOneAndBack) {
	ShopWorld world;
	Engine::Transform& image = world.Canvas->m_RawImage.Get()->transform();
	// A shake that started from the current scale would stay near 3, about 3.46 away from one, and
	// fail the 0.05 limit below.
	image.SetLocalScale({3, 3, 3});
	world.Canvas->BumpFeedbackVisualization(0);
	// Five frames of 0.02 s are 0.1 s, still inside the shake; the 50 after it add a full second,
	// by which time the scale must be exactly one.
	world.Loop().Step(5);
	const Engine::Vector3 shaken = image.localScale();
	EXPECT_NE(shaken, Engine::Vector3::one);
	EXPECT_LE((shaken - Engine::Vector3::one).magnitude(), 0.05f + 1e-4f);
	world.Loop().Step(50);
	EXPECT_EQ(image.localScale(), Engine::Vector3::one);
}

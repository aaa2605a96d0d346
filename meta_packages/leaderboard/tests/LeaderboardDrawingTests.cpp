/*
 * Renders the list offscreen during and after a climb and reads single pixels to see which row is
 * drawn where. SetUp turns the plain fixture into a canvas layout and gives the two row templates
 * their looks, so the rows that Build clones later carry them. The player's row has its own
 * colour, which is all the test needs to find it.
 */
#include "LeaderboardWorld.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace {
using Engine::Testing::PixelAt;
using Tarvo::Leaderboard::TileDisplayer;

constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;
const Engine::Color ROW{0.92f, 0.92f, 0.95f, 1.0f};
const Engine::Color PLAYER_ROW{1.0f, 0.82f, 0.15f, 1.0f};

// Both anchors are set to one point, so the rectangle keeps exactly the given size whatever its
// parent measures.
Engine::RectTransform& Place(Engine::Component& component, const Engine::Vector2 anchor, const Engine::Vector2 pivot,
                             const Engine::Vector2 size) {
	Engine::RectTransform& rect = Engine::RectTransform::Of(component);
	rect.SetAnchorMin(anchor);
	rect.SetAnchorMax(anchor);
	rect.SetPivot(pivot);
	rect.SetSizeDelta(size);
	return rect;
}

// Anchors span the parent's height and a share of its width; a size delta of zero adds nothing to
// that.
void Stretch(Engine::Component& component, const float left, const float right) {
	Engine::RectTransform& rect = Engine::RectTransform::Of(component);
	rect.SetAnchorMin({left, 0.0f});
	rect.SetAnchorMax({right, 1.0f});
	rect.SetSizeDelta({0.0f, 0.0f});
	rect.SetAnchoredPosition({0.0f, 0.0f});
}

// The list of 20 rows of 100 drawn at 0.3 scale up a phone screen, the player's row yellow.
class LeaderboardDrawing : public LeaderboardTests::LeaderboardWorld {
protected:
	void SetUp() override {
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		// A machine without a graphics context skips the test instead of failing it.
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
		camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
		camera.SetBackgroundColor(Engine::Color(0.15f, 0.2f, 0.35f, 1.0f));
		Engine::Canvas& canvas = Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
		// With no flags, rivals get an empty sprite name instead of an image the test does not
		// need.
		m_Controller->m_Flags.clear();
		// Their plain transforms give way to rectangles, so the handles are set again.
		for (Engine::Handle<Engine::Transform>* const handle :
		     {&m_Controller->m_TilesParent, &m_Controller->m_PlayerTileTempParent}) {
			// At 0.3 scale the list is 330 wide and 600 high, which fits the 360 by 640 screen
			// with 20 left below and above.
			Engine::RectTransform& rect = Place(*handle->Get(), {0.5f, 0.0f}, {0.5f, 0.0f}, {1100.0f, 2000.0f});
			*handle = rect;
			rect.SetParent(&canvas.transform(), false);
			rect.SetAnchoredPosition({0.0f, 20.0f});
			rect.SetLocalScale({0.3f, 0.3f, 1.0f});
		}
		// Later siblings are drawn on top, so the lifted player row covers the rows it passes.
		m_Controller->m_PlayerTileTempParent.Get()->SetAsLastSibling();
		Dress(*m_Controller->m_TileTemplate.Get(), ROW);
		Dress(*m_Controller->m_TilePlayer.Get(), PLAYER_ROW);
	}
	void TearDown() override {
		// The renderer is detached while the display still exists; only then is the display
		// released.
		Engine::SceneRenderer::Detach();
		m_Display.reset();
	}

	// The row 90 high across the list: its background, rank on the left, name in the middle, score on the right.
	static void Dress(TileDisplayer& tile, const Engine::Color& color) {
		// Rows stand 100 apart but are 90 high, so a strip of background stays visible between
		// them.
		Place(tile, {0.5f, 0.0f}, {0.5f, 0.5f}, {1100.0f, 90.0f});
		Engine::SceneObject& visual = *tile.m_Visual.Get();
		Engine::Image& background = visual.AddComponent<Engine::Image>();
		background.SetColor(color);
		Stretch(background, 0.0f, 1.0f);
		const struct {
			Engine::Text* Label;
			float Left;
			float Right;
		} labels[] = {{tile.m_RankText.Get(), 0.02f, 0.3f},
		              {tile.m_Pseudonym.Get(), 0.3f, 0.75f},
		              {tile.m_ScoreText.Get(), 0.75f, 0.98f}};
		for (const auto& [label, left, right] : labels) {
			Stretch(*label, left, right);
			label->SetFontSize(60.0f);
			label->SetAlignment(Engine::TextAnchor::MiddleCenter);
			label->SetColor({0.1f, 0.1f, 0.15f, 1.0f});
			// The background sits on the visual, so the labels are moved to the end of their
			// siblings to be drawn late.
			label->transform().SetAsLastSibling();
		}
		// The arrow image is switched off so that it cannot cover the pixels read.
		tile.m_ClimbArrow.Get()->sceneObject().SetActive(false);
	}

	// The pixel at the middle of the row on screen.
	[[nodiscard]] static Engine::Testing::Rgba Middle(const Engine::RgbaImage& frame, const TileDisplayer& tile,
	                                                  const float rowsUp = 0.0f) {
		const Engine::Vector3 centre = tile.transform().position();
		// One row is 100 units at 0.3 scale, or 30 pixels; rowsUp of 1 or -1 thus lands on the
		// neighbouring row.
		return PixelAt(frame, static_cast<int>(centre.x), static_cast<int>(centre.y + rowsUp * 30.0f));
	}
	[[nodiscard]] static bool IsPlayerRow(const Engine::Testing::Rgba& pixel) {
		// The player's colour is about 255, 209, 38. Rival rows are nearly white, with blue near
		// 242, and fail the last test.
		return pixel[0] > 200 && pixel[1] > 160 && pixel[2] < 90;
	}

	std::unique_ptr<Engine::Display> m_Display;
};

TEST_F(LeaderboardDrawing, MidClimbAndAfter) {
	Build(100, 50);
	// One point over rank 88 passes that rival but not rank 87, which scores at least 2 more, so
	// 87 is the target.
	Player().m_AddScore = Rival(88)->Score() + 1 - 50;
	m_Controller->ComputePlayerScore();
	m_Controller->LaunchRankUp();
	// Enough frames for the 0.2 s gap to close and the scroll to start.
	m_Loop.Step(20);
	ASSERT_TRUE(m_Controller->OnRankUpdate());

	const Engine::RgbaImage during = Engine::Testing::RenderAndKeep(*m_Display, m_Loop, "leaderboard_climb");
	EXPECT_TRUE(IsPlayerRow(Middle(during, *m_Controller->PlayerTile()))) << "the lifted row is drawn over the rows";

	// Runs until the scroll ends, with a frame limit against an endless climb; the steps after it
	// let the row drop into place.
	for (int frame = 0; frame < 300 && m_Controller->OnRankUpdate(); ++frame) {
		m_Loop.Step();
	}
	m_Loop.Step(60);
	const Engine::RgbaImage after = Engine::Testing::RenderAndKeep(*m_Display, m_Loop, "leaderboard_after");
	// Under rank 87, the first rival it cannot beat.
	EXPECT_EQ(Player().m_Rank, 88);
	EXPECT_TRUE(IsPlayerRow(Middle(after, *m_Controller->PlayerTile())));
	EXPECT_FALSE(IsPlayerRow(Middle(after, *m_Controller->PlayerTile(), 1.0f))) << "rank 87 right above";
	EXPECT_FALSE(IsPlayerRow(Middle(after, *m_Controller->PlayerTile(), -1.0f))) << "rank 89 right below";
}
} // namespace

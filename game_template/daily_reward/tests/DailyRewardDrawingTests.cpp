/*
 * Renders the calendar offscreen and checks the colours of claimed, current and coming days in the
 * picture. SetUp makes the display, camera and canvas; the test then builds the panel, Lay gives
 * its bare objects places and colours, Show picks the active containers, and pixels are read from
 * the captured frame. Lay has to follow BuildPanel, because it works on the boxes made there.
 */
#include "DailyRewardFixture.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <chrono>
#include <memory>
#include <utility>

namespace Quennel::DailyRewardSystem::Testing {
namespace {
using namespace std::chrono;
using Engine::Testing::PixelAt;

// Seven boxes across 840 pixels give each a column of 120.
constexpr int WIDTH = 840;
constexpr int HEIGHT = 360;

// Makes the object span a fraction of its parent: with no extra size or offset, its edges lie
// exactly on the two anchors.
void Stretch(Engine::SceneObject& object, const Engine::Vector2 min, const Engine::Vector2 max) {
	auto& rect = static_cast<Engine::RectTransform&>(object.transform());
	rect.SetAnchorMin(min);
	rect.SetAnchorMax(max);
	rect.SetSizeDelta({0.0f, 0.0f});
	rect.SetAnchoredPosition({0.0f, 0.0f});
}

// Fills the whole box with one colour, so the container that is active decides the colour of the
// box. The handle must be live, as it is not checked.
void Paint(const Engine::Handle<Engine::SceneObject>& container, const Engine::Color color) {
	Engine::SceneObject& object = *container.Get();
	Stretch(object, {0.0f, 0.0f}, {1.0f, 1.0f});
	object.AddComponent<Engine::Image>().SetColor(color);
}

// A week of boxes side by side on a dark screen: claimed green, today's yellow, to come grey.
class DailyRewardDrawing : public DailyRewardTest {
protected:
	void SetUp() override {
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		if (m_Display == nullptr) {
			// A skip in SetUp leaves out the test body but still runs TearDown, where m_Display is
			// then null.
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
		camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
		camera.SetBackgroundColor(Engine::Color(0.1f, 0.1f, 0.15f, 1.0f));
		m_Canvas = &Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
	}
	void TearDown() override {
		// The renderer lets go before the display it draws to is destroyed.
		Engine::SceneRenderer::Detach();
		m_Display.reset();
	}

	void Lay() {
		m_Controller->transform().SetParent(&m_Canvas->transform(), false);
		Stretch(m_Controller->sceneObject(), {0.0f, 0.0f}, {1.0f, 1.0f});
		// The parent of the first box is the manager's object, which has to fill the panel before
		// the boxes' fractions refer to the full screen.
		Stretch(m_Boxes.front()->transform().parent()->sceneObject(), {0.0f, 0.0f}, {1.0f, 1.0f});
		const float count = static_cast<float>(m_Boxes.size());
		for (std::size_t i = 0; i < m_Boxes.size(); ++i) {
			DailyBox& box = *m_Boxes[i];
			const float left = static_cast<float>(i) / count;
			// Leaves 0.01 of the width free on both sides: box 0 runs from 0.01 to about 0.133,
			// with some 17 pixels between neighbours.
			Stretch(box.sceneObject(), {left + 0.01f, 0.25f}, {left + 1.0f / count - 0.01f, 0.75f});
			const DailyBoxStatus& status = *box.m_DailyBoxStatus.Get();
			Paint(status.m_NoClaimContainer, {0.45f, 0.45f, 0.5f, 1.0f});
			Paint(status.m_SelectedContainer, {1.0f, 0.8f, 0.1f, 1.0f});
			Paint(status.m_ClaimContainer, {0.2f, 0.7f, 0.3f, 1.0f});
			const DailyBoxDisplayer& displayer = *box.m_DailyBoxDisplayer.Get();
			Engine::Image& picture = *displayer.m_RewardImages[0].Get();
			Stretch(picture.sceneObject(), {0.2f, 0.1f}, {0.8f, 0.45f});
			picture.SetColor({1.0f, 1.0f, 1.0f, 0.6f});
			// Moved behind its siblings in order so that it is drawn over the coloured containers.
			picture.transform().SetAsLastSibling();
			const std::pair<Engine::Text*, Engine::Vector2> labels[] = {
			    {displayer.m_DayText.Get(), {0.6f, 1.0f}}, {displayer.m_RewardTexts[0].Get(), {0.1f, 0.45f}}};
			// The vector holds the lower and upper edge of the label's rows, not a point.
			for (const auto& [label, rows] : labels) {
				Stretch(label->sceneObject(), {0.0f, rows.x}, {1.0f, rows.y});
				label->SetFontSize(22.0f);
				label->SetAlignment(Engine::TextAnchor::MiddleCenter);
				label->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
				// Drawn after the containers, so the labels stay on top.
				label->transform().SetAsLastSibling();
			}
		}
	}

	std::unique_ptr<Engine::Display> m_Display;
	Engine::Canvas* m_Canvas = nullptr;
};

TEST_F(DailyRewardDrawing, ClaimedTodaysAndComingDays) {
	// A stamp one day before 10 March lets the panel open, and two claims make the third box
	// today's.
	m_Record->connectionTimestamp = 1710028800.0 - 86400.0;
	m_Record->dayRewardClaimedCount = 2;
	Engine::LocalClock::SetNowForTests(local_days{2024y / March / 10} + 9h);
	BuildPanel(7);
	Lay();
	m_Controller->Show();
	const Engine::RgbaImage frame = Engine::Testing::RenderAndKeep(*m_Display, m_Loop, "daily_reward_calendar");
	// Left of each box's middle, between its day label and its picture.
	const int y = HEIGHT * 55 / 100;
	// A box's middle is at 840 * (2 * box + 1) / 14, so box 0 is read at 60 - 30 = 30 and box 5 at
	// 660 - 30 = 630.
	const auto at = [&](const int box) { return PixelAt(frame, WIDTH * (2 * box + 1) / 14 - 30, y); };
	EXPECT_GT(at(0)[1], at(0)[0]) << "day 1 claimed: green";
	EXPECT_GT(at(1)[1], at(1)[0]);
	// The yellow of 1.0, 0.8 and 0.1 is about 255, 204 and 26 in 8-bit channels, so these limits
	// leave some room.
	EXPECT_GT(at(2)[0], 200) << "day 3 today: yellow";
	EXPECT_GT(at(2)[1], 150);
	EXPECT_LT(at(2)[2], 80);
	// The grey is painted with equal red and green, unlike the other two colours.
	EXPECT_EQ(at(5)[0], at(5)[1]) << "day 6 to come: grey";
}
} // namespace
} // namespace Quennel::DailyRewardSystem::Testing

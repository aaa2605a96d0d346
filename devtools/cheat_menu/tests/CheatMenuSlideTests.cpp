/*
 * Drives the cheat menu's panel through opening and closing, frame by frame, and checks where it
 * stands and what takes input on the way. SetUp builds the menu on a 405 x 720 screen and runs its
 * first frame; the tests then step a loop whose frames last 0.02 s. The first three tests act
 * through Do, the last sends touches through an EventSystem.
 */
#include "MenuFixture.h"
#include "RowFinder.h"
#include "devtools/cheat_menu/CheatsInstall.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

namespace Tarvo::Cheats::Testing {
namespace {
enum class Act { Open, CloseButton, Escape };

class CheatMenuSlideTest : public MenuFixture {
protected:
	void SetUp() override {
		MenuFixture::SetUp();
		// Set before the menu exists: the 720 of the slide and the tapped pixels further down both
		// rest on this size.
		Engine::Screen::Device().SetSize(405, 720);
		m_Menu = CreateCheatMenu();
		ASSERT_NE(m_Menu, nullptr);
		m_Loop->Step();
	}

	void Do(const Act act) {
		switch (act) {
		case Act::Open: Click(Part<Engine::Button>(*m_Menu, "OpenButtonContainer")); break;
		case Act::CloseButton: Click(Part<Engine::Button>(*m_Menu, "MenuContainer/CloseButton")); break;
		case Act::Escape:
			// The key is read once per frame, in the frame that sees it go down.
			Engine::Input::Device().PushEvent(
			    {.Type = Engine::InputEventType::KeyDown, .Key = Engine::KeyCode::Escape});
			m_Loop->Step();
			// Queued after the step, so the key counts as held for the frame above. Escape
			// therefore costs one frame, which the frame counts in the tests include.
			Engine::Input::Device().PushEvent({.Type = Engine::InputEventType::KeyUp, .Key = Engine::KeyCode::Escape});
			break;
		}
	}
	[[nodiscard]] Engine::RectTransform& Panel() const { return Part<Engine::RectTransform>(*m_Menu, "MenuContainer"); }
	[[nodiscard]] float PanelY() const { return Panel().anchoredPosition().y; }
	[[nodiscard]] Engine::UIGroup& Group(const std::string_view path) const {
		return Part<Engine::UIGroup>(*m_Menu, path);
	}
	// At rest the panel stays active and in place but has alpha 0 and lets touches through, while
	// the equally invisible open button takes them.
	void ExpectClosedAndAtRest() const {
		EXPECT_FALSE(m_Menu->IsOpen());
		EXPECT_TRUE(m_Menu->CanShow());
		EXPECT_TRUE(Panel().sceneObject().activeSelf());
		EXPECT_EQ(Panel().offsetMin(), Engine::Vector2(0.0f, 0.0f));
		EXPECT_EQ(Panel().offsetMax(), Engine::Vector2(0.0f, 0.0f));
		EXPECT_EQ(Group("MenuContainer").alpha(), 0.0f);
		EXPECT_FALSE(Group("MenuContainer").blocksRaycasts());
		EXPECT_TRUE(Group("OpenButtonContainer").blocksRaycasts());
		EXPECT_EQ(Group("OpenButtonContainer").alpha(), 0.0f);
	}

	CheatMenuCanvas* m_Menu = nullptr;
};

TEST_F(CheatMenuSlideTest, ClosedMenuIsInvisibleAndEscapeDoesNothing) {
	ExpectClosedAndAtRest();
	Do(Act::Escape);
	m_Loop->Step(10);
	ExpectClosedAndAtRest();
	EXPECT_EQ(PanelY(), 0.0f);
}

TEST_F(CheatMenuSlideTest, OpeningSlidesInFromTheTopEdgeAndIgnoresTheHotSpotMeanwhile) {
	Do(Act::Open);
	EXPECT_TRUE(m_Menu->IsOpen());
	EXPECT_EQ(Group("MenuContainer").alpha(), 1.0f);
	EXPECT_TRUE(Group("MenuContainer").blocksRaycasts());
	EXPECT_FALSE(Group("OpenButtonContainer").blocksRaycasts());
	m_Loop->Step(2);
	// Part way down from beyond the top edge (720 above its resting place).
	EXPECT_GT(PanelY(), 0.0f);
	EXPECT_LT(PanelY(), 720.0f);
	Do(Act::Open);
	EXPECT_TRUE(m_Menu->IsOpen());
	// With the two frames above this makes at least 8 x 0.02 = 0.16 s, past the end of the slide.
	m_Loop->Step(6); // 0.125 s in frames of 0.02 s
	EXPECT_EQ(PanelY(), 0.0f);
	EXPECT_TRUE(m_Menu->IsOpen());
	EXPECT_FALSE(m_Menu->CanShow());
}

TEST_F(CheatMenuSlideTest, ClosingDuringEachSlideSlidesOutFromWhereThePanelStands) {
	const struct Case {
		const char* Name;
		int FramesOpening;
		Act Close;
	} cases[] = {
	    {"close button during the slide-in", 2, Act::CloseButton},
	    {"escape during the slide-in", 2, Act::Escape},
	    {"close button once open", 10, Act::CloseButton},
	    {"escape once open", 10, Act::Escape},
	};
	// One menu serves all four cases, so each must end at rest for the next one to open it.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Do(Act::Open);
		m_Loop->Step(c.FramesOpening);
		Do(c.Close);
		EXPECT_FALSE(m_Menu->IsOpen());
		const float from = PanelY();
		m_Loop->Step();
		EXPECT_GT(PanelY(), from);
		// Sliding out: neither the hot-spot nor Escape nor the close button changes anything.
		Do(Act::Open);
		Do(Act::Escape);
		EXPECT_FALSE(m_Menu->IsOpen());
		EXPECT_FALSE(m_Menu->CanShow());
		// With the single step and the Escape frame above, ten frames or 0.2 s have passed since
		// the close.
		m_Loop->Step(8);
		ExpectClosedAndAtRest();
		EXPECT_EQ(PanelY(), 0.0f);
	}
}
TEST_F(CheatMenuSlideTest, TheInvisibleHotSpotTakesTheTouchOnlyWhileThePanelIsClosed) {
	Engine::ScriptedInput& touches = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	// Turns the scripted touches into clicks by position, so overlapping elements compete for
	// them, unlike with Click.
	Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
	const auto tap = [&](const Engine::Vector2 at) {
		// Scheduled for frames still to come: at frame 10 the press falls in 11 and the release in
		// 12, and two steps play both.
		touches.Press(m_Loop->Frame() + 1, 1, at);
		touches.Release(m_Loop->Frame() + 2, 1, at);
		m_Loop->Step(2);
	};
	// Pixels from the bottom-left of the 405 x 720 screen: the hot-spot's corner and the close button.
	const Engine::Vector2 hotSpot{20.0f, 700.0f};
	const Engine::Vector2 closeButton{377.0f, 692.0f};
	tap(hotSpot);
	EXPECT_TRUE(m_Menu->IsOpen());
	m_Loop->Step(10);
	// The open panel now covers this spot, so the tap must neither close nor reopen anything.
	tap(hotSpot);
	m_Loop->Step(10);
	EXPECT_TRUE(m_Menu->IsOpen());
	tap(closeButton);
	EXPECT_FALSE(m_Menu->IsOpen());
	m_Loop->Step(10);
	tap(hotSpot);
	EXPECT_TRUE(m_Menu->IsOpen());
}
} // namespace
} // namespace Tarvo::Cheats::Testing

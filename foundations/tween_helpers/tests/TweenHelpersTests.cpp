/*
 * Plays the tweens on a small scene with a fixed frame time and compares positions, colours and
 * scales at chosen frames. Expected values are worked out from the canvas and panel sizes set in
 * the fixture. Where a value is checked part-way, the test sets a linear ease to get an exact
 * fraction, or else checks only the side it lies on.
 */
#include "foundations/tween_helpers/TweenExtensions.h"
#include "foundations/tween_helpers/TweenPresets.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestLoop.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tarvo::TweenHelpers {
namespace {
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// An overlay canvas of 1080 x 1920 with a 200 x 100 panel anchored at its centre; frames of 0.1 s.
class TweenHelpersTest : public ::testing::Test {
protected:
	TweenHelpersTest() {
		// The screen gets its size before the canvas is created, as the expected values rest on a
		// canvas of 1080 x 1920.
		Engine::Screen::Device().SetSize(1080, 1920);
		m_Canvas = &SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
		SceneObject& panel = SceneObject::Create("Panel");
		m_Panel = &panel.AddComponent<RectTransform>();
		m_Panel->SetParent(&m_Canvas->transform(), false);
		m_Panel->SetSizeDelta({200, 100});
	}

	// As the first member it is built before the constructor body creates any object. At 0.1 s a
	// frame, a tween of 0.2 s is half done after one step and complete after two.
	Engine::Testing::TestLoop m_Loop{0.1f};
	Engine::Canvas* m_Canvas = nullptr;
	RectTransform* m_Panel = nullptr;
};

// Anchored values are world values less the centre anchor at (540, 960), so for down, y is -100 -
// 960 = -1060.
TEST_F(TweenHelpersTest, OffScreenPlacesTouchTheCanvasEdges) {
	const struct Case {
		const char* Name;
		// A plain integer, so that 7, which names no edge, fits in the table.
		int Direction;
		Vector2 Pivot;
		Vector2 Anchored;
	} cases[] = {
	    // Pivot x 540 - 540 - 100 = -100, 640 left of the centre anchor; right: 1180.
	    {"left", 0, {0.5f, 0.5f}, {-640, 0}},
	    {"right", 1, {0.5f, 0.5f}, {640, 0}},
	    // Pivot (0, 0): up puts the bottom on the top border (y 1920), down the top on the bottom border (y -100).
	    {"up", 2, {0, 0}, {0, 960}},
	    {"down", 3, {0, 0}, {0, -1060}},
	    {"no direction", 7, {0.5f, 0.5f}, {0, 0}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		m_Panel->SetPivot(c.Pivot);
		// Reset after the pivot change, so each case starts from the centre anchor.
		m_Panel->SetAnchoredPosition({0, 0});
		const Vector3 anchored =
		    TweenExtensions::GetOutOfScreenAnchoredPosition(*m_Panel, static_cast<TweenScreenDirection>(c.Direction));
		EXPECT_NEAR(anchored.x, c.Anchored.x, 1e-3f);
		EXPECT_NEAR(anchored.y, c.Anchored.y, 1e-3f);
		// The brief placement off screen has been undone.
		EXPECT_NEAR(m_Panel->anchoredPosition().x, 0, 1e-3f);
	}
}

TEST_F(TweenHelpersTest, ACameraCanvasCentresOnItsWorldPosition) {
	SceneObject& camera = SceneObject::Create("Camera");
	m_Canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
	// Having a camera is what makes the calculation use the canvas position as the centre instead
	// of half its size.
	m_Canvas->SetWorldCamera(&camera.transform());
	m_Canvas->transform().SetPosition({3, 2, 0});
	// At this scale the canvas is 10.8 and the panel 2 world units wide; turning the result into
	// anchored coordinates divides by the scale again.
	m_Canvas->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
	// x = 3 - 5.4 - 1 in world units, 6.4 left of the canvas centre: -640 canvas units.
	const Vector3 anchored = TweenExtensions::GetOutOfScreenAnchoredPosition(*m_Panel, TweenScreenDirection::Left);
	EXPECT_NEAR(anchored.x, -640, 1e-2f);
}

TEST_F(TweenHelpersTest, WithoutACanvasNothingMoves) {
	SceneObject& loose = SceneObject::Create("Loose");
	RectTransform& rect = loose.AddComponent<RectTransform>();
	EXPECT_THROW(TweenExtensions::MoveOutOfScreen(rect, TweenScreenDirection::Up, 1.0f), std::invalid_argument);
	// The exception came before a tween was registered.
	EXPECT_EQ(Engine::TweenManager::Default().ActiveCount(), 0);
}

TEST_F(TweenHelpersTest, OutThenInEndsWhereItStartedAndActive) {
	m_Panel->SetAnchoredPosition({30, 40});
	TweenExtensions::MoveOutOfScreen(*m_Panel, TweenScreenDirection::Right, 0.2f);
	m_Loop.Step(1);
	// No ease is set on this tween, so only the direction of travel is checked.
	EXPECT_GT(m_Panel->anchoredPosition().x, 30);
	m_Loop.Step(1);
	// Hidden, but resting at its on-screen place.
	EXPECT_FALSE(m_Panel->sceneObject().activeSelf());
	EXPECT_NEAR(m_Panel->anchoredPosition().x, 30, 1e-3f);
	TweenExtensions::MoveInScreen(*m_Panel, TweenScreenDirection::Right, 0.2f).SetEase(Engine::Ease::Linear);
	// Creating the tween does not move the panel; it jumps off screen only when the tween runs.
	EXPECT_NEAR(m_Panel->anchoredPosition().x, 30, 1e-3f);
	m_Loop.Step(1);
	EXPECT_TRUE(m_Panel->sceneObject().activeSelf());
	// Half-way from the off-screen place (pivot at 1180, anchored 640, wherever the panel was) back to 30.
	EXPECT_NEAR(m_Panel->anchoredPosition().x, (640 + 30) / 2.0f, 1e-2f);
	m_Loop.Step(1);
	EXPECT_NEAR(m_Panel->anchoredPosition().x, 30, 1e-3f);
	EXPECT_NEAR(m_Panel->anchoredPosition().y, 40, 1e-3f);
}

// With a zero direction the target is the present place, so the slide goes nowhere, but its
// completion still hides the panel.
TEST_F(TweenHelpersTest, NoDirectionStillHidesAndRestores) {
	m_Panel->SetAnchoredPosition({10, 10});
	TweenExtensions::MoveOutOfScreen(*m_Panel, static_cast<TweenScreenDirection>(7), 0.2f);
	m_Loop.Step(2);
	EXPECT_FALSE(m_Panel->sceneObject().activeSelf());
	EXPECT_NEAR(m_Panel->anchoredPosition().x, 10, 1e-3f);
}

TEST_F(TweenHelpersTest, TheSequenceTakesItsOffScreenPlaceWhenItStarts) {
	Engine::Tween move;
	TweenExtensions::MoveInScreenForSequence(*m_Panel, TweenScreenDirection::Left, 0.2f, move);
	move.SetEase(Engine::Ease::Linear);
	// Moved after the call: the off-screen place follows, the end place does not.
	m_Panel->SetAnchoredPosition({0, 300});
	m_Loop.Step(1);
	// The start is (-640, 300), taken at the first step, and the end is (0, 0), taken at the call;
	// half-way lies (-320, 150).
	EXPECT_NEAR(m_Panel->anchoredPosition().y, 150, 1e-2f);
	EXPECT_NEAR(m_Panel->anchoredPosition().x, -640 / 2.0f, 1e-2f);
	m_Loop.Step(1);
	EXPECT_NEAR(m_Panel->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(TweenHelpersTest, GradientAndShadowColoursFollowTheirFractions) {
	Engine::Image& image = m_Panel->sceneObject().AddComponent<Engine::Image>();
	Engine::Gradient gradient;
	gradient.SetKeys({{Engine::Color::red, 0.0f}, {Engine::Color::blue, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
	TweenExtensions::GradientTween(image, gradient, 0.4f).SetEase(Engine::Ease::Linear);
	Engine::SpriteRenderer& sprite = Engine::SceneObject::Create("Sprite").AddComponent<Engine::SpriteRenderer>();
	TweenExtensions::GradientTween(sprite, gradient, 0.4f).SetEase(Engine::Ease::Linear);
	Engine::Shadow& shadow = m_Panel->sceneObject().AddComponent<Engine::Shadow>();
	shadow.SetEffectColor({0, 0, 0, 1});
	TweenExtensions::ShadowColorTween(shadow, {1, 1, 1, 1}, 0.4f).SetEase(Engine::Ease::OutBack);
	// Changed after the call: the running tween overwrites this green with its blend from the
	// captured black.
	shadow.SetEffectColor({0, 1, 0, 1});
	m_Loop.Step(2);
	// 0.2 of 0.4 s is the middle of the gradient, where red, blue and alpha each stand at one
	// half.
	EXPECT_NEAR(image.color().r, 0.5f, 1e-5f);
	EXPECT_NEAR(image.color().b, 0.5f, 1e-5f);
	EXPECT_NEAR(image.color().a, 0.5f, 1e-5f);
	EXPECT_NEAR(sprite.color().r, 0.5f, 1e-5f);
	EXPECT_NEAR(sprite.color().a, 0.5f, 1e-5f);
	// Started from black, captured at the call; the overshooting ease stops at white.
	m_Loop.Step(1);
	// At 0.3 of 0.4 s the back ease is already above 1, and the clamp holds the colour at white.
	EXPECT_NEAR(shadow.effectColor().r, 1.0f, 1e-5f);
	EXPECT_NEAR(shadow.effectColor().g, 1.0f, 1e-5f);
}

// The resolution of 0 passed here is raised to 1 before the path is built.
TEST_F(TweenHelpersTest, AnchorPathDropsZAndTakesAtLeastOneSample) {
	TweenExtensions::AnchorPath(*m_Panel, {{100, 0, 50}, {100, 100, -20}}, 0.4f, Engine::PathType::Linear, 0)
	    .SetEase(Engine::Ease::Linear);
	m_Loop.Step(2);
	// The path runs from (0, 0) to (100, 0) and on to (100, 100), two legs of equal length, so
	// half the time ends at the first waypoint.
	EXPECT_NEAR(m_Panel->anchoredPosition().x, 100, 1e-2f);
	EXPECT_NEAR(m_Panel->anchoredPosition3D().z, 0, 1e-6f);
	m_Loop.Step(2);
	EXPECT_NEAR(m_Panel->anchoredPosition().y, 100, 1e-2f);
}

TEST_F(TweenHelpersTest, ScalePresetsShowAndHideThePanel) {
	// Starts hidden, so being active after one step is the preset's doing.
	m_Panel->sceneObject().SetActive(false);
	TweenPresets::Preset_ScaleUp_Elastic(*m_Panel);
	m_Loop.Step(1);
	EXPECT_TRUE(m_Panel->sceneObject().activeSelf());
	EXPECT_GT(m_Panel->localScale().x, 0.0f);
	// Six steps make up the full 0.6 s, where the spring rests at exactly 1.
	m_Loop.Step(5);
	EXPECT_NEAR(m_Panel->localScale().x, 1.0f, 1e-5f);
	TweenPresets::Preset_ScaleDown_InBack(*m_Panel);
	// A third of the way through, the ease is below zero, so a scale going from 1 to 0 is above 1.
	m_Loop.Step(1);
	// The back ease pulls outwards first.
	EXPECT_GT(m_Panel->localScale().x, 1.0f);
	// This completes the 0.3 s, and the completion callback hides the panel.
	m_Loop.Step(2);
	EXPECT_NEAR(m_Panel->localScale().x, 0.0f, 1e-5f);
	EXPECT_FALSE(m_Panel->sceneObject().activeSelf());
}
} // namespace
} // namespace Tarvo::TweenHelpers

/*
 * Drives the built demo scene through its buttons, fields and components and checks what the
 * label, counters, cube and panel show. The fixture seeds the random source, builds the scene and
 * steps one frame before each test. Time moves only through Loop at 0.02 s a step, so the step
 * counts below are durations: 50 steps make a second.
 */
#include "devtools/widgets_demo/DEMO_CountingText.h"
#include "devtools/widgets_demo/DEMO_MaterialSwitcher.h"
#include "devtools/widgets_demo/DEMO_Shaker.h"
#include "devtools/widgets_demo/SpriteBurstDemo.h"
#include "devtools/widgets_demo/WidgetsDemoScene.h"

#include "toolkit/widgets/ButtonEventTrigger.h"
#include "toolkit/widgets/CountingText.h"
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/Renderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Tarvo::Widgets;
using namespace Tarvo::Widgets::Demo;

namespace {
struct WidgetsDemo : ::testing::Test {
	WidgetsDemo() {
		// Seeded before the build and the first frame, so random choices repeat from run to run.
		Engine::SharedRandom::SetSeed(3);
		Parts = WidgetsDemoScene::Build();
		// Components have to start before a test acts on them; SpriteBurstDemo, for one,
		// subscribes to arrivals in its Start.
		Loop.Step();
	}
	// The culture is shared by the whole process, so it is put back here even when the duration
	// test stops early.
	~WidgetsDemo() override { Engine::Application::SetCurrentCulture(Engine::Culture::Invariant()); }

	[[nodiscard]] std::string Shown(const Engine::Handle<Engine::Text>& label) const { return label.Get()->text(); }
	[[nodiscard]] Engine::Color CubeColour() const { return Parts.Cube->sharedMaterial()->color(); }
	static void Hold(ButtonEventTrigger& trigger, const bool down) {
		Engine::PointerEventData pointer;
		trigger.OnPointerEnter(pointer); // an up counts over the button only
		if (down) {
			trigger.OnPointerDown(pointer);
		} else {
			trigger.OnPointerUp(pointer);
		}
	}

	Engine::Testing::TestLoop Loop{0.02f};
	WidgetsDemoScene::Parts Parts;
};
} // namespace

TEST_F(WidgetsDemo, TheDurationReadsWithOneDecimalAndNoLeadingZero) {
	// Halves round up, so 2.25 reads 2.3s and 0.45 reads .5s, and 0.95 carries over to 1.0s. A
	// zero whole part is dropped, which turns 0 into .0s, and fr-FR replaces the point with a
	// comma.
	const struct Case {
		const char* Culture;
		float Value;
		const char* Text;
	} cases[] = {{"", 0.5f, ".5s"},  {"", 3.0f, "3.0s"},  {"", 0.0f, ".0s"},       {"", 2.25f, "2.3s"},
	             {"", 0.45f, ".5s"}, {"", 0.95f, "1.0s"}, {"fr-FR", 2.5f, "2,5s"}, {"fr-FR", 0.5f, ",5s"}};
	for (const Case& c : cases) {
		// Each case starts from the invariant culture, so a French one cannot affect the next. The
		// culture is settled before the slider moves, because the change listener writes the
		// label.
		Engine::Application::SetCurrentCulture(Engine::Culture::Invariant());
		if (*c.Culture != '\0') {
			ASSERT_TRUE(Engine::Application::TrySetCurrentCulture(c.Culture));
		}
		Parts.Duration->SetValue(c.Value);
		EXPECT_EQ(Shown(Parts.Counting->m_DurationText), c.Text) << c.Culture << " " << c.Value;
	}
}

TEST_F(WidgetsDemo, TheCounterStartsAtFiftyAndCountsToAWholeTargetOnly) {
	CountingText& counter = *Parts.Counting->m_CountingText.Get();
	EXPECT_EQ(counter.Value(), 50.0);
	Parts.Duration->SetValue(0.5f);
	Parts.Target->SetText("120");
	Parts.Go->onClick.Invoke();
	// Ten steps are 0.2 s of the 0.5 s count, so the value lies strictly between 50 and 120; the
	// twenty after that reach 0.6 s, past the end.
	Loop.Step(10);
	EXPECT_GT(counter.Value(), 50.0);
	EXPECT_LT(counter.Value(), 120.0) << "half way through its half second";
	Loop.Step(20);
	EXPECT_EQ(counter.Value(), 120.0);

	// Capturing starts only now, so the count of one covers just the refused text. The counter
	// then gets another 0.6 s in which it must not move.
	Engine::Testing::LogCapture log;
	Parts.Target->SetText("12a");
	Parts.Counting->Go();
	Loop.Step(30);
	EXPECT_EQ(counter.Value(), 120.0);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "\"12a\" is no whole number"), 1);
}

TEST_F(WidgetsDemo, HeldButtonsReapplyTheirMaterialEachFrameWithTheHitOneLast) {
	const Engine::Color original = CubeColour();
	ButtonEventTrigger& defaultTrigger = *Parts.Materials->m_DefaultButtonEventTrigger.Get();
	ButtonEventTrigger& hitTrigger = *Parts.Materials->m_HitButtonEventTrigger.Get();
	const Engine::Color hit = Parts.Materials->m_HitParameters.Material->color();

	Hold(defaultTrigger, true);
	Hold(hitTrigger, true);
	// Both triggers stay down over three frames; if the default material were applied last in a
	// frame, the cube would show it here.
	Loop.Step(3);
	EXPECT_EQ(CubeColour(), hit) << "both held: the hit material shows";
	Hold(hitTrigger, false);
	Loop.Step();
	EXPECT_NE(CubeColour(), hit) << "the default one, re-applied";
	EXPECT_NE(CubeColour(), original);
	// Released before Reset, otherwise the held button would put its material back in the next
	// frame.
	Hold(defaultTrigger, false);
	Parts.Materials->m_ResetButton.Get()->onClick.Invoke();
	Loop.Step();
	EXPECT_EQ(CubeColour(), original);
	Parts.Materials->m_DeadButton.Get()->onClick.Invoke();
	// Checked without a step, so the dead material has to be applied within the click itself.
	EXPECT_EQ(CubeColour(), Parts.Materials->m_DeadParameters.Material->color());
}

TEST_F(WidgetsDemo, ABurstOfTenSpritesCarrying95EndsAt95WithAPunchAtEachArrival) {
	CountingText& money = *Parts.Burst->m_Money.Get();
	EXPECT_EQ(money.Value(), 0.0);
	Parts.Spawn->onClick.Invoke();
	float widestSwing = 0.0f;
	// Stops once no sprites remain; the cap of 200 frames, 4 s, makes a stuck sprite fail the
	// check below instead of hanging the test.
	for (int frame = 0; frame < 200 && Parts.Spawner->RemainingSprites() > 0; ++frame) {
		Loop.Step();
		// Sampled each frame because a punch lasts 0.12 s, about six steps, and leaves no trace in
		// the final scale.
		widestSwing = std::max(widestSwing, std::fabs(money.transform().localScale().x - 1.0f));
	}
	EXPECT_EQ(Parts.Spawner->RemainingSprites(), 0);
	EXPECT_DOUBLE_EQ(Parts.Burst->MoneyCount(), 95.0);
	// The last arrival starts a 0.1 s count and a 0.12 s punch; 0.4 s lets both finish.
	Loop.Step(20);
	EXPECT_DOUBLE_EQ(money.Value(), 95.0);
	EXPECT_GT(widestSwing, 0.05f) << "punched";
	EXPECT_NEAR(money.transform().localScale().x, 1.0f, 1e-4f) << "and back";
}

TEST_F(WidgetsDemo, TheShakerMovesItsPanelAndLeavesItAtRest) {
	Engine::Transform& panel = Parts.Shaker->m_Shaker.Get()->transform();
	const Engine::Vector3 rest = panel.localPosition();
	Parts.Shaker->Shake();
	float farthest = 0.0f;
	for (int frame = 0; frame < 10; ++frame) {
		Loop.Step();
		// The largest distance is kept because the panel swings about, and a single sample could
		// happen to lie near its rest position.
		farthest = std::max(farthest, (panel.localPosition() - rest).magnitude());
	}
	EXPECT_GT(farthest, 1.0f);
	Loop.Step(30);
	EXPECT_EQ(panel.localPosition(), rest);
}

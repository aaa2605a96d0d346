/*
 * Tests the win screen's multiplier wheel and its coin counter. The fixture wires a wheel, an
 * arrow and two labels by hand and leaves the wheel inactive; a test activates it and turns the
 * arrow, and one frame later the wheel has made its selection from the angle. The labels show that
 * selection and the level's coins multiplied by it.
 */
#include "BrenkWorld.h"

#include "game/brenk/BonusMultiplier.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/WinCanvasController.h"

#include "toolkit/localization/LocalizationEngine.h"
#include "toolkit/tween_animators/TweenAnimator.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using BrenkTests::BrenkWorld;
using Mirrowick::Brenk::BonusMultiplier;
using Mirrowick::Brenk::LevelManager;

namespace {
// The win screen's wheel over a level purse of 40: limits {15, 35, 60} select 5, 3, 2; an indicator and a gain label.
class WinScreen : public BrenkWorld {
protected:
	WinScreen() {
		// The base fixture has already pointed this variable at its temporary folder. The stream
		// closes at the end of the statement, so the file is complete before localization reads
		// it.
		std::ofstream(std::filesystem::path(std::getenv("BRENK_ASSETS_DIR")) / "Resources" / "Localization.csv")
		    << "ID;ENG\nGeneric/Get;get x#X#\n";
		Engine::Application::SetSystemLanguage(Engine::Language::English);
		Engine::SceneObject& localization = Engine::SceneObject::Create("Localization");
		localization.SetActive(false);
		localization.AddComponent<Tarvo::Localization::LocalizationEngine>().m_LocalizationCSV = "Localization";
		localization.SetActive(true);
		Engine::SceneObject::Create("Levels").AddComponent<LevelManager>().m_CurrencyToEarn = 40;

		Engine::SceneObject& wheel = Engine::SceneObject::Create("Wheel");
		// Kept inactive until a test switches it on, so that it does not start with its fields
		// still unset.
		wheel.SetActive(false);
		Wheel = &wheel.AddComponent<BonusMultiplier>();
		Wheel->m_AngleMultiplierLimits = {15.0f, 35.0f, 60.0f};
		Wheel->m_MultiplierValues = {5, 3, 2};
		Engine::SceneObject& arrow = Engine::SceneObject::Create("Arrow");
		Arrow = &arrow.AddComponent<Engine::RectTransform>();
		Swing = &arrow.AddComponent<Tarvo::TweenAnimators::TweenAnimator>();
		// Loops without end, so the arrow does not come to rest by itself.
		Swing->SetLoopCount(-1);
		Swing->SetDuration(1.0f);
		Wheel->m_ArrowParent = Arrow;
		Wheel->m_MultiplierRotationLoop = Swing;
		Indicator = &Engine::SceneObject::Create("Indicator").AddComponent<Engine::Text>();
		Gain = &Engine::SceneObject::Create("Gain").AddComponent<Engine::Text>();
		Wheel->m_IndicatorMultiplierTexts = {Indicator};
		Wheel->m_GainMultiplierTexts = {Gain};
	}
	~WinScreen() override { Engine::Application::ResetSystemLanguage(); }

	/// The arrow turned to z degrees, read at the end of the next frame.
	void TurnArrow(const float z) {
		// A running swing would overwrite the angle before the wheel reads it.
		Swing->Pause();
		Arrow->SetLocalEulerAngles({0.0f, 0.0f, z});
		Loop->Step();
	}

	BonusMultiplier* Wheel = nullptr;
	Engine::RectTransform* Arrow = nullptr;
	Tarvo::TweenAnimators::TweenAnimator* Swing = nullptr;
	Engine::Text* Indicator = nullptr;
	Engine::Text* Gain = nullptr;
};
} // namespace

TEST_F(WinScreen, TheArrowsDeviationEitherSideSelectsTheValueOfItsLimitAndBeyondTheLastKeepsTheSelection) {
	Wheel->sceneObject().SetActive(true);
	EXPECT_EQ(Indicator->text(), "GET X1");
	// The literal is split before "Coins" because C is a hexadecimal digit and would be taken into
	// the escape in front of it.
	EXPECT_EQ(Gain->text(), "<sprite name=\xE2\x80\x9C"
	                        "Coins\xE2\x80\x9D> 40");
	// The order matters, as a kept value comes from the case before. 350 deviates by 10, within
	// 15, and selects 5; 330 deviates by 30, within 35, and selects 3; 61 passes the last limit
	// and keeps the 2 selected by 310.
	const struct Case {
		float Z;
		int32_t Selected;
	} cases[] = {
	    {350.0f, 5}, {10.0f, 5},  {0.0f, 5},   {20.0f, 3},
	    {330.0f, 3}, {40.0f, 2},  {310.0f, 2}, {61.0f, 2}, // beyond the last limit: kept
	    {30.0f, 3},  {299.0f, 3},                          // 61 degrees the other side: kept
	    {200.0f, 3},                                       // read from the near side past 90: 200 degrees, kept
	    {16.0f, 3},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Z);
		TurnArrow(c.Z);
		EXPECT_EQ(Wheel->MultiplierSelected(), c.Selected);
	}
	// The last case selected 3, so the gain is 40 times 3.
	EXPECT_EQ(Indicator->text(), "GET X3");
	EXPECT_EQ(Gain->text(), "<sprite name=\xE2\x80\x9C"
	                        "Coins\xE2\x80\x9D> 120");
}

TEST_F(WinScreen, AnAdNotCompletedSetsTheSelectionBackToOneAndTheArrowSwingsAgain) {
	Wheel->sceneObject().SetActive(true);
	TurnArrow(350.0f);
	ASSERT_EQ(Wheel->MultiplierSelected(), 5);
	// TurnArrow paused the swing; it has to run again for the check below to show that the button
	// click stops it.
	Swing->Play();
	Wheel->OnRewardedAdButtonClicked();
	EXPECT_FALSE(Swing->IsPlaying());
	// The ad's result is given by a direct call, so the test needs no ad platform.
	Wheel->RewardAdCompleted(false);
	EXPECT_EQ(Wheel->MultiplierSelected(), 1);
	EXPECT_TRUE(Swing->IsPlaying());
}

TEST_F(WinScreen, TheWinCounterShowsTheCoinsOfTheLevel) {
	Engine::SceneObject& canvas = Engine::SceneObject::Create("Win");
	// The label is written when the canvas is enabled, so it has to be assigned before that. The
	// 40 comes from the fixture's LevelManager.
	canvas.SetActive(false);
	auto& counter = canvas.AddComponent<Mirrowick::Brenk::WinCanvasController>();
	counter.m_TotalCoinsToEarn = &Engine::SceneObject::Create("Total").AddComponent<Engine::Text>();
	canvas.SetActive(true);
	EXPECT_EQ(counter.m_TotalCoinsToEarn.Get()->text(), "40");
}

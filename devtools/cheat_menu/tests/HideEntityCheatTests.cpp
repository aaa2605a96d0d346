/*
 * Checks how objects marked with HideEntityCheat disappear and return when the cheat's UI flag is
 * toggled. A marker adds one CheatHider for each ticked visual that its object has, and passes
 * toggles on to them through its subscription to OnToggleUI. Hiders take the original look when
 * they start, so the tests step the loop before they expect a reaction. The flag and the event are
 * static and outlive a test, which is why the fixture sets the flag back on both sides.
 */
#include "devtools/cheat_menu/CheatHider.h"
#include "devtools/cheat_menu/CheatHider_Graphics.h"
#include "devtools/cheat_menu/HideEntityCheat.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"

#include <gtest/gtest.h>

#include <optional>

namespace Tarvo::Cheats {
namespace {
using Engine::Color;

const Color RED{1.0f, 0.0f, 0.0f, 1.0f};
const Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};
// What a hidden graphic or sprite is painted with: plain white at alpha 0, not its own colour made
// transparent.
const Color CLEAR_WHITE{1.0f, 1.0f, 1.0f, 0.0f};

class HideEntityCheatTest : public ::testing::Test {
protected:
	void SetUp() override {
		Engine::Application::SetDevelopmentBuildForTests(true);
		HideEntityCheat::ToggleUI(true);
		m_Loop.emplace(0.02f);
	}
	void TearDown() override {
		m_Loop.reset();
		HideEntityCheat::ToggleUI(true);
		Engine::Application::SetDevelopmentBuildForTests(std::nullopt);
	}

	// A red image with a shadow and a sprite, marked to hide the ticked visuals, checked as authoring would.
	static HideEntityCheat& MarkedObject(const bool sceneObject, const bool visuals) {
		Engine::SceneObject& object = Engine::SceneObject::Create("Marked");
		object.AddComponent<Engine::Image>().SetColor(RED);
		object.AddComponent<Engine::Shadow>();
		object.AddComponent<Engine::SpriteRenderer>().SetColor(BLUE);
		HideEntityCheat& marker = object.AddComponent<HideEntityCheat>();
		marker.SetHideSceneObject(sceneObject);
		marker.SetHideGraphics(visuals);
		marker.SetHideShadow(visuals);
		marker.SetHideSpriteRenderer(visuals);
		// Sets the "has" flags from the components present, so it must come after they are added;
		// without those flags the visual hiders aren't created.
		marker.CheckComponent();
		return marker;
	}

	std::optional<Engine::Testing::TestLoop> m_Loop;
};

TEST_F(HideEntityCheatTest, MarkedObjectsMadeWhileTheCheatIsOffComeUpHiddenAndShowAgainAsTaken) {
	HideEntityCheat::ToggleUI(false);
	const HideEntityCheat& marker = MarkedObject(false, true);
	// Time for the marker to add its hiders and for these to start and apply the flag that is
	// already off.
	m_Loop->Step(2);
	const Engine::SceneObject& object = marker.sceneObject();
	EXPECT_EQ(object.GetComponent<Engine::Image>()->color(), CLEAR_WHITE);
	EXPECT_EQ(object.GetComponent<Engine::SpriteRenderer>()->color(), CLEAR_WHITE);
	// A shadow is switched off rather than recoloured.
	EXPECT_FALSE(object.GetComponent<Engine::Shadow>()->enabled());
	// One each for the image, the shadow and the sprite.
	EXPECT_EQ(object.GetComponents<CheatHider>().size(), 3u);

	HideEntityCheat::ToggleUI(true);
	EXPECT_EQ(object.GetComponent<Engine::Image>()->color(), RED);
	EXPECT_EQ(object.GetComponent<Engine::SpriteRenderer>()->color(), BLUE);
	EXPECT_TRUE(object.GetComponent<Engine::Shadow>()->enabled());
}

TEST_F(HideEntityCheatTest, ACopyOfAMarkedObjectAddsItsOwnHidersAndComesUpHiddenWhenTheCheatIsOff) {
	const HideEntityCheat& original = MarkedObject(false, true);
	// The original has its hiders by now, so the copy is taken from an object that already went
	// through its start.
	m_Loop->Step(2);
	Engine::SceneObject& copy = Engine::Object::Instantiate(original.sceneObject());
	// Off before the copy's first frame: its marker has not subscribed yet, its hiders apply the state when they start.
	HideEntityCheat::ToggleUI(false);
	m_Loop->Step(2);
	// Three, not six: hiders must not pile up when an object that has them is copied.
	EXPECT_EQ(copy.GetComponents<CheatHider>().size(), 3u);
	EXPECT_EQ(copy.GetComponent<Engine::Image>()->color(), CLEAR_WHITE);
	HideEntityCheat::ToggleUI(true);
	EXPECT_EQ(copy.GetComponent<Engine::Image>()->color(), RED);
}

TEST_F(HideEntityCheatTest, AGraphicGetsBackTheColourItsHiderTookNotOneSetSince) {
	const HideEntityCheat& marker = MarkedObject(false, true);
	m_Loop->Step(2);
	Engine::Image& image = *marker.sceneObject().GetComponent<Engine::Image>();
	// Red was taken when the hider started. Blue, set afterwards, is lost at the next hide and
	// show.
	image.SetColor(BLUE);
	HideEntityCheat::ToggleUI(false);
	EXPECT_EQ(image.color(), CLEAR_WHITE);
	HideEntityCheat::ToggleUI(true);
	EXPECT_EQ(image.color(), RED);
}

TEST_F(HideEntityCheatTest, TheSceneObjectHiderHidesTheMarkersObjectWhichStillShowsAgain) {
	const HideEntityCheat& marker = MarkedObject(true, false);
	m_Loop->Step(2);
	// Nothing but the scene-object hider: the others need their "has" flags.
	EXPECT_EQ(marker.sceneObject().GetComponents<CheatHider>().size(), 1u);
	HideEntityCheat::ToggleUI(false);
	EXPECT_FALSE(marker.sceneObject().activeSelf());
	// A frame passes while the object is inactive: the marker must keep its subscription in that
	// state, or nothing could bring the object back.
	m_Loop->Step();
	HideEntityCheat::ToggleUI(true);
	EXPECT_TRUE(marker.sceneObject().activeSelf());
}

TEST_F(HideEntityCheatTest, WithoutHasFlagsNoVisualHiderIsAdded) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Unchecked");
	object.AddComponent<Engine::Image>().SetColor(RED);
	HideEntityCheat& marker = object.AddComponent<HideEntityCheat>();
	// Ticked, but CheckComponent isn't called, so the marker doesn't count the image as present
	// and adds no hider for it.
	marker.SetHideGraphics(true);
	marker.SetHideCanvas(true);
	m_Loop->Step(2);
	EXPECT_TRUE(object.GetComponents<CheatHider>().empty());
	HideEntityCheat::ToggleUI(false);
	EXPECT_EQ(object.GetComponent<Engine::Image>()->color(), RED);
}

TEST_F(HideEntityCheatTest, AToggleBeforeAHidersFirstFrameDoesNothing) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Early");
	Engine::Image& image = object.AddComponent<Engine::Image>();
	image.SetColor(RED);
	CheatHider_Graphics& hider = object.AddComponent<CheatHider_Graphics>();
	hider.Toggle(false);
	EXPECT_EQ(image.color(), RED);
	// No colour taken yet: a show must not paint the hider's empty colour.
	hider.Toggle(true);
	EXPECT_EQ(image.color(), RED);
	// The hider starts here and takes red, so from now on a hide and show lead back to that
	// colour.
	m_Loop->Step();
	hider.Toggle(false);
	hider.Toggle(true);
	EXPECT_EQ(image.color(), RED);
}

TEST_F(HideEntityCheatTest, ADestroyedMarkerIsNoLongerReached) {
	HideEntityCheat& marker = MarkedObject(false, true);
	m_Loop->Step(2);
	// One subscriber for three hiders: the marker listens on their behalf.
	EXPECT_EQ(HideEntityCheat::OnToggleUI.SubscriberCount(), 1u);
	Engine::Object::Destroy(&marker.sceneObject());
	// The subscription is checked after a frame, in which the destruction is carried out.
	m_Loop->Step();
	EXPECT_EQ(HideEntityCheat::OnToggleUI.SubscriberCount(), 0u);
	// Raising the event with nobody subscribed must still change the flag.
	HideEntityCheat::ToggleUI(false);
	EXPECT_FALSE(HideEntityCheat::UIShown());
}

TEST_F(HideEntityCheatTest, OutsideADevelopmentBuildTheFlagChangesAndNothingReacts) {
	Engine::Application::SetDevelopmentBuildForTests(false);
	const HideEntityCheat& marker = MarkedObject(true, true);
	// Taken before the frames run, because outside a development build the marker is gone from its
	// object afterwards.
	const Engine::SceneObject& object = marker.sceneObject();
	m_Loop->Step(2);
	EXPECT_EQ(object.GetComponent<HideEntityCheat>(), nullptr);
	EXPECT_TRUE(object.GetComponents<CheatHider>().empty());
	HideEntityCheat::ToggleUI(false);
	EXPECT_FALSE(HideEntityCheat::UIShown());
	EXPECT_TRUE(object.activeSelf());
	EXPECT_EQ(object.GetComponent<Engine::Image>()->color(), RED);
	EXPECT_EQ(HideEntityCheat::OnToggleUI.SubscriberCount(), 0u);
}
} // namespace
} // namespace Tarvo::Cheats

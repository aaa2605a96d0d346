/*
 * Steps a banner message and a repeating shine through time at 0.1 s a frame and checks where they
 * stand. Objects are kept inactive while they are put together, so that the widgets wake with
 * their children and fields in place. The expected values follow from the number of steps, so a
 * change to a duration or to the frame length moves them.
 */
#include "toolkit/widgets/CanvasBannerMessage.h"
#include "toolkit/widgets/ShinyEffect.h"
#include "toolkit/widgets/ShinyStar.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Tarvo::Widgets {
namespace {
using Engine::SceneObject;

// Builds a root with a background image and a label under it. The label hangs from the image, so
// sliding the image carries the text along.
class BannerTest : public ::testing::Test {
protected:
	BannerTest() {
		m_Loop.Step();
		SceneObject& root = SceneObject::Create("Banner");
		root.SetActive(false);
		SceneObject& image = SceneObject::Create("Background");
		image.AddComponent<Engine::Image>();
		image.transform().SetParent(&root.transform(), false);
		SceneObject& text = SceneObject::Create("Message");
		m_Label = &text.AddComponent<Engine::Text>();
		text.transform().SetParent(&image.transform(), false);
		m_Banner = &root.AddComponent<CanvasBannerMessage>();
		root.SetActive(true);
		m_Image = &image.transform();
	}

	Engine::Testing::TestLoop m_Loop{0.1f};
	CanvasBannerMessage* m_Banner = nullptr;
	Engine::Text* m_Label = nullptr;
	Engine::Transform* m_Image = nullptr;
};

TEST_F(BannerTest, AMessageDuringTheMoveOrFadeIsIgnoredAndOneAfterShows) {
	m_Banner->ShowMessage("first");
	m_Loop.Step(5);
	EXPECT_NEAR(m_Image->localPosition().y, 0.0f, 1e-4f) << "slid in";
	// Brings the total to 17 steps, 1.7 s after "first" was sent; the two steps after the refused
	// message end the run at 1.9 s.
	m_Loop.Step(12);
	m_Banner->ShowMessage("too soon");
	EXPECT_EQ(m_Label->text(), "first") << "1.7 s: the fade still runs";
	m_Loop.Step(2);
	EXPECT_EQ(m_Image->localPosition().y, CanvasBannerMessage::HIDDEN_Y) << "back out of sight";
	m_Banner->ShowMessage("second");
	EXPECT_EQ(m_Label->text(), "second");
	EXPECT_EQ(m_Label->color().a, 1.0f);

	// The flag is set while "second" is showing. 0.3 s into that message a new one then cuts it
	// short instead of being ignored.
	m_Banner->m_ResetAnimationOnStart = true;
	m_Loop.Step(3);
	m_Banner->ShowMessage("cut short");
	EXPECT_EQ(m_Label->text(), "cut short");
	EXPECT_EQ(m_Image->localPosition().y, CanvasBannerMessage::HIDDEN_Y) << "starts again from below";
}

TEST(Shine, SweepsAgainAndAgainRaisingOnFinishedAndPoppingItsStar) {
	Engine::Testing::TestLoop loop{0.1f};
	loop.Step();
	SceneObject& canvas = SceneObject::Create("Canvas");
	canvas.AddComponent<Engine::Canvas>();
	SceneObject& button = SceneObject::Create("Button");
	Engine::RectTransform& rect = button.AddComponent<Engine::RectTransform>();
	rect.SetParent(&canvas.transform(), false);
	rect.SetSizeDelta({200.0f, 80.0f});
	button.AddComponent<Engine::Mask>();
	// Switched off so that m_Duration is set before the shine starts.
	button.SetActive(false);
	ShinyEffect& shine = button.AddComponent<ShinyEffect>();
	shine.m_Duration = 0.5f;
	SceneObject& starObject = SceneObject::Create("Star");
	starObject.transform().SetParent(&canvas.transform(), false);
	starObject.SetActive(false);
	ShinyStar& star = starObject.AddComponent<ShinyStar>();
	star.m_ShinyEffect = &shine;
	starObject.SetActive(true);
	int finished = 0;
	const Engine::Subscription counting = shine.OnFinished.Subscribe([&finished] { ++finished; });
	button.SetActive(true);

	// The sweep is the button's 200 plus the shine's 80, centred on the button, so it starts at
	// minus half of 280.
	const Engine::Transform& effect = shine.EffectObject()->transform();
	// The shine is as high as the button and, without a sprite, as wide: it sweeps 280 units.
	EXPECT_EQ(effect.localPosition().x, -140.0f);
	// Six steps cover one sweep of 0.5 s with one to spare, and the five after them bring the
	// second.
	loop.Step(6);
	EXPECT_EQ(finished, 1);
	EXPECT_LT(starObject.transform().localScale().x, 1.0f) << "popping";
	loop.Step(5);
	EXPECT_EQ(finished, 2);

	button.SetActive(false);
	// One second would hold two more sweeps if the shine still ran.
	loop.Step(10);
	EXPECT_EQ(finished, 2) << "stopped with the element";
	button.SetActive(true);
	// Switching the button on again could build a second "Effect" child, so the children of that
	// name are counted.
	int effects = 0;
	for (int i = 0; i < button.transform().childCount(); ++i) {
		effects += button.transform().GetChild(i)->sceneObject().name() == "Effect" ? 1 : 0;
	}
	EXPECT_EQ(effects, 1) << "the child is reused";
}
} // namespace
} // namespace Tarvo::Widgets

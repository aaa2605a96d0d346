/*
 * Drives a floating text spawner and its object pool through a hand-stepped loop and checks which
 * labels float, in what order, and in what state their copies go back. MakeSpawner configures a
 * spawner around the fixture's template; a test then calls Spawn and steps whole frames. Requests
 * queue behind the floating text or, with stacking on, float together. Floating() reads the pool's
 * children, while BusyCount and WaitingCount separate copies in use from requests that have not
 * started. Tests that need another hierarchy or a scaled canvas build their own objects.
 */
#include "toolkit/widgets/FloatingText.h"
#include "toolkit/widgets/FloatingTextSpawner.h"

#include "engine/core/SceneObject.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tarvo::Widgets {
namespace {
using Engine::Color;
using Engine::SceneObject;
using Engine::Text;

// Frames of 0.125 s and texts of 0.5 s: a text is placed at t = 0, 0.25, 0.5, 0.75 and 1, then ends.
class FloatingTextTest : public ::testing::Test {
protected:
	// Call this once per test, because it adds components to the one m_Template. It also sets
	// m_Pool, which is null until then, so Floating() must come after it. A canvasScale of zero or
	// less leaves the template without a canvas.
	FloatingTextSpawner& MakeSpawner(const bool allowStack, const float canvasScale = 0.0f) {
		// Past the first frame, so a routine started between frames resumes in the next step.
		m_Loop.Step();
		m_Template.AddComponent<Text>().SetColor(Color::white);
		if (canvasScale > 0.0f) {
			m_Template.AddComponent<Engine::Canvas>().SetScaleFactor(canvasScale);
		}
		m_Template.AddComponent<FloatingText>();
		SceneObject& object = SceneObject::Create("Spawner");
		// Inactive during setup, so the spawner first becomes active with its template, stacking
		// and duration already set.
		object.SetActive(false);
		FloatingTextSpawner& spawner = object.AddComponent<FloatingTextSpawner>();
		spawner.m_TextTemplate = &m_Template;
		spawner.m_AllowStack = allowStack;
		spawner.m_Duration = 0.5f;
		object.SetActive(true);
		// The pool was never added here: it comes with the spawner.
		m_Pool = object.GetComponent<Pooling::ObjectPool>();
		return spawner;
	}

	// The labels of the texts floating now, in the pool's order.
	std::vector<Text*> Floating() const {
		std::vector<Text*> labels;
		const Engine::Transform& root = m_Pool->transform();
		for (int i = 0; i < root.childCount(); ++i) {
			SceneObject& child = root.GetChild(i)->sceneObject();
			// Copies that have finished stay under the pool for reuse, so being a child is not
			// enough to count as floating. An active child must carry a FloatingText, as its
			// result is used without a null check.
			if (child.activeSelf() && child.GetComponent<FloatingText>()->IsFloating()) {
				labels.push_back(child.GetComponent<Text>());
			}
		}
		return labels;
	}

	Engine::Testing::TestLoop m_Loop{0.125f};
	SceneObject& m_Template = SceneObject::Create("Text template");
	Pooling::ObjectPool* m_Pool = nullptr;
};

TEST_F(FloatingTextTest, WithoutStackingTextsFloatInTurnWithTheirColours) {
	FloatingTextSpawner& spawner = MakeSpawner(false);
	spawner.Spawn("+1", Color::red, Engine::Space::Self, nullptr);
	spawner.Spawn("+2", Color::green, Engine::Space::Self, nullptr);
	spawner.Spawn("+3", Color::blue, Engine::Space::Self, nullptr);
	const struct Expected {
		int Frames;
		const char* Text;
		Color Shade;
	} turns[] = {{0, "+1", Color::red}, {5, "+2", Color::green}, {5, "+3", Color::blue}};
	// The frame counts add up: "+1" is checked straight after Spawn, "+2" after 5 steps and "+3"
	// after 10. A text uses four steps to reach t = 1 and ends in the fifth, where the next one
	// starts without an idle frame.
	for (const Expected& turn : turns) {
		SCOPED_TRACE(turn.Text);
		m_Loop.Step(turn.Frames);
		const std::vector<Text*> floating = Floating();
		ASSERT_EQ(floating.size(), 1u);
		EXPECT_EQ(floating[0]->text(), turn.Text);
		EXPECT_EQ(floating[0]->color().r, turn.Shade.r);
		EXPECT_EQ(floating[0]->color().g, turn.Shade.g);
		EXPECT_EQ(floating[0]->color().b, turn.Shade.b);
	}
	m_Loop.Step(5);
	EXPECT_TRUE(Floating().empty());
	EXPECT_EQ(m_Pool->BusyCount(), 0);
	// The tint belongs to one request. Left on the pooled copy, it would colour a later text
	// spawned without a colour of its own.
	EXPECT_EQ(m_Pool->Pool().front().Get()->GetComponent<Text>()->color(), Color::white) << "colour given back";
}

TEST_F(FloatingTextTest, WithStackingTextsFloatTogether) {
	FloatingTextSpawner& spawner = MakeSpawner(true);
	for (const char* text : {"+1", "+2", "+3"}) {
		spawner.Spawn(text);
	}
	// Two frames are 0.25 s, half of a text's life, so none of the three can have ended yet.
	m_Loop.Step(2);
	EXPECT_EQ(Floating().size(), 3u);
	EXPECT_EQ(spawner.WaitingCount(), 0);
}

TEST_F(FloatingTextTest, TextsOfNoLengthEndAtOnceOnTheirEndValuesAndTheQueueEmpties) {
	FloatingTextSpawner& spawner = MakeSpawner(false);
	// No frame is stepped in this test: each request has to start, end and free its copy inside
	// its own Spawn call.
	spawner.m_Duration = 0.0f;
	// With no random spread the end height is exactly the travel of 100.
	spawner.m_TranslationRandomness = {0.0f, 0.0f};
	for (const char* text : {"+1", "+2", "+3"}) {
		spawner.Spawn(text, std::nullopt, Engine::Space::Self, nullptr);
	}
	EXPECT_TRUE(Floating().empty());
	EXPECT_EQ(spawner.WaitingCount(), 0);
	EXPECT_EQ(m_Pool->BusyCount(), 0);
	const Engine::Transform& used = m_Pool->Pool().back().Get()->transform();
	EXPECT_EQ(used.localPosition().y, 100.0f) << "placed at the end of its travel";
}

TEST_F(FloatingTextTest, ATextDeactivatedEarlyGoesBackAndTheQueueGoesOn) {
	FloatingTextSpawner& spawner = MakeSpawner(false);
	spawner.Spawn("+1");
	spawner.Spawn("+2");
	m_Loop.Step();
	// Switches the text off from outside after one of its five frames. The next request has to
	// start within this call, since the checks below run without another step.
	Floating()[0]->sceneObject().SetActive(false);
	ASSERT_EQ(Floating().size(), 1u);
	EXPECT_EQ(Floating()[0]->text(), "+2");
	EXPECT_EQ(m_Pool->BusyCount(), 1);

	// This request waits behind "+2", so Clear has both a floating text and a queued one to
	// remove.
	spawner.Spawn("+3");
	spawner.Clear();
	EXPECT_TRUE(Floating().empty());
	EXPECT_EQ(m_Pool->BusyCount(), 0);
	EXPECT_EQ(spawner.WaitingCount(), 0);
	// Ten frames are twice what a text needs, enough for a leftover request to show itself.
	m_Loop.Step(10);
	EXPECT_TRUE(Floating().empty()) << "a cleared request never floats";
}

// A template kept inside the spawner's own tree (an inactive child) travels with every copy of that tree.
TEST(FloatingTextCopy, ACopiedSpawnerFloatsCopiesOfItsOwnCopyOfTheTemplate) {
	Engine::Testing::TestLoop loop;
	SceneObject& model = SceneObject::Create("Passenger");
	// The model stays inactive throughout; only its copy is switched on, so the spawner under test
	// starts in the copied tree.
	model.SetActive(false);
	SceneObject& spawnerObject = SceneObject::Create("Spawner");
	spawnerObject.transform().SetParent(&model.transform());
	SceneObject& text = SceneObject::Create("Text");
	text.transform().SetParent(&spawnerObject.transform());
	text.SetActive(false);
	text.AddComponent<Text>();
	text.AddComponent<FloatingText>();
	spawnerObject.AddComponent<FloatingTextSpawner>().m_TextTemplate = &text;

	SceneObject& copy = Engine::Object::Instantiate(model);
	copy.SetActive(true);
	FloatingTextSpawner& spawner = *copy.transform().Find("Spawner")->sceneObject().GetComponent<FloatingTextSpawner>();
	// A reference to an object inside the copied tree has to point at the matching object in the
	// copy.
	EXPECT_EQ(spawner.m_TextTemplate.Get(), &copy.transform().Find("Spawner/Text")->sceneObject());
	// Takes the original template away before the spawn. A copy that still referred to it would
	// have nothing left to instantiate.
	Engine::Object::DestroyImmediate(&model);
	loop.Step();
	spawner.Spawn("+5");
	const Pooling::ObjectPool& pool = *spawner.sceneObject().GetComponent<Pooling::ObjectPool>();
	EXPECT_EQ(pool.BusyCount(), 1) << "the copy's own template is still there to copy";
}

// Predicts the random offset by drawing from the same seed as the spawner. With r1 = 0.75 and r2 =
// 0.25 the text would end at (2.5, 95), or at (5, 190) under a canvas scaled by two: the factor
// applies to the fixed travel as well as to the spread.
TEST(FloatingTextTravel, DrawsR1ThenR2AndScalesWithTheCopysCanvas) {
	const struct Case {
		const char* Name;
		float CanvasScale;
		float Factor;
	} cases[] = {{"no canvas", 0.0f, 1.0f}, {"canvas scaled twice", 2.0f, 2.0f}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::TestLoop loop{0.125f};
		loop.Step();
		SceneObject& templateObject = SceneObject::Create("Text template");
		templateObject.AddComponent<Text>();
		if (c.CanvasScale > 0.0f) {
			templateObject.AddComponent<Engine::Canvas>().SetScaleFactor(c.CanvasScale);
		}
		templateObject.AddComponent<FloatingText>();
		SceneObject& object = SceneObject::Create("Spawner");
		object.SetActive(false);
		FloatingTextSpawner& spawner = object.AddComponent<FloatingTextSpawner>();
		spawner.m_TextTemplate = &templateObject;
		spawner.m_Duration = 0.5f;
		spawner.m_TranslationRandomness = {10.0f, 20.0f};
		object.SetActive(true);
		Engine::SharedRandom::SetSeed(11);
		const float r1 = Engine::SharedRandom::Value();
		const float r2 = Engine::SharedRandom::Value();
		// Rewinds the generator so that Spawn draws r1 and r2 again. Any other draw between here
		// and the spawn would shift the expected position.
		Engine::SharedRandom::SetSeed(11);
		spawner.Spawn("+5", std::nullopt, Engine::Space::Self, nullptr);
		// Four steps of 0.125 s bring the text to t = 1 while its copy is still active; the step
		// after the checks ends it.
		loop.Step(4);
		const Engine::Transform& copy = *object.transform().GetChild(0);
		EXPECT_NEAR(copy.localPosition().x, (r1 - 0.5f) * 10.0f * c.Factor, 1e-3f);
		EXPECT_NEAR(copy.localPosition().y, (100.0f + (r2 - 0.5f) * 20.0f) * c.Factor, 1e-3f);
		EXPECT_NEAR(copy.sceneObject().GetComponent<Text>()->color().a, 0.0f, 1e-6f) << "faded out at the end";
		loop.Step();
		EXPECT_FALSE(copy.sceneObject().activeSelf());
	}
}

// Works on the template directly, without a spawner. Labels may share one material, so the outline
// colour must go to a separate instance, or it would show on the others too.
TEST_F(FloatingTextTest, TheOutlineGoesOnTheLabelsOwnMaterialAndTheSharedOneComesBack) {
	Text& label = m_Template.AddComponent<Text>();
	const auto shared = std::make_shared<Engine::Material>(Engine::Shader::Find("UI/Default"));
	label.SetFontSharedMaterial(shared);
	FloatingText& text = m_Template.AddComponent<FloatingText>();
	text.SetOutlineColor(Color::red);
	EXPECT_NE(label.fontSharedMaterial(), shared);
	EXPECT_EQ(label.fontSharedMaterial()->GetColor(FloatingText::SHADER_OUTLINE_COLOR()), Color::red);
	EXPECT_NE(shared->GetColor("_OutlineColor"), Color::red);
	// Deactivation is what drops the label's own material and puts the shared pointer back.
	m_Template.SetActive(false);
	EXPECT_EQ(label.fontSharedMaterial(), shared);
}
} // namespace
} // namespace Tarvo::Widgets

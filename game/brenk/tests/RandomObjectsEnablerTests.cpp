/*
 * Checks which decoration the enabler switches on for a given seed, and also how many draws it
 * takes, because the generator is passed in and whatever draws from it next depends on that count.
 * One test runs a table of seeds and percentages on components wired in code; the other builds a
 * component from JSON, copies it, and then tries one with an empty list.
 */
#include "game/brenk/RandomObjectsEnabler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/AuthoredObjects.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "foundations/seeded_random/LehmerRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Mirrowick::Brenk {
namespace {
using Tarvo::SeededRandom::LehmerRandom;

/// How many draws took a fresh generator of seed to the state of used.
int DrawsUsed(const LehmerRandom& used, const uint32_t seed) {
	LehmerRandom reference(seed);
	// Compares before it draws, so an untouched generator counts as 0. Up to 7 draws are
	// recognised; beyond that the answer is -1, which no test expects.
	for (int draws = 0; draws < 8; ++draws) {
		// A generator at state 0 matches at once however often it was used, which is why the seed
		// 0 case expects 0 draws although an object is picked.
		if (reference.Current() == used.Current()) {
			return draws;
		}
		static_cast<void>(reference.Value());
	}
	return -1;
}

TEST(RandomObjectsEnabler, EnablesTheDrawnObjectOnlyWhenTheFirstDrawIsWithinThePercentage) {
	// Seed 1 draws 0.0651 then 0.2573; seed 42 draws 0.7329 then 0.8085. The first draw is scaled to 0..100, the
	// second picks floor(v x 3).
	const struct Case {
		const char* Name;
		uint32_t Seed;
		float Percentage;
		int Enabled; // -1: none
		int Draws;
	} cases[] = {
	    {"6.5 within 50 picks 0", 1, 50.0f, 0, 2},       {"73.3 beyond 50 draws once", 42, 50.0f, -1, 1},
	    {"73.3 within 80 picks 2", 42, 80.0f, 2, 2},     {"6.5 beyond 0", 1, 0.0f, -1, 1},
	    {"a draw of 0 within 0 picks 0", 0, 0.0f, 0, 0}, // state 0 never moves
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::TestLoop loop;
		Engine::SceneObject& brick = Engine::SceneObject::Create("Brick");
		std::vector<Engine::Handle<Engine::SceneObject>> objects;
		for (int i = 0; i < 3; ++i) {
			Engine::SceneObject& decoration = Engine::SceneObject::Create("Deco");
			decoration.transform().SetParent(&brick.transform(), false);
			// They start switched off, so an active one can only be the enabler's doing.
			decoration.SetActive(false);
			objects.emplace_back(&decoration);
		}
		RandomObjectsEnabler& enabler = brick.AddComponent<RandomObjectsEnabler>();
		enabler.SetEnablePercentage(c.Percentage);
		enabler.SetObjects(objects);
		LehmerRandom generator(c.Seed);
		enabler.Randomize(generator);
		for (int i = 0; i < 3; ++i) {
			// An Enabled of -1 equals no index, so all three are then expected to be off.
			EXPECT_EQ(objects[static_cast<std::size_t>(i)].Get()->activeSelf(), i == c.Enabled) << "object " << i;
		}
		EXPECT_EQ(DrawsUsed(generator, c.Seed), c.Draws);
	}
}

TEST(RandomObjectsEnabler, AuthoredPathsFollowACopyAndAnEmptyListStillTakesItsDraw) {
	Engine::Testing::TestLoop loop;
	Engine::AuthoredObjects::RegisterComponent<RandomObjectsEnabler>("RandomObjectsEnabler");
	const Engine::Json node = *Engine::Json::Parse(R"({"name": "Brick",
		"components": [{"type": "RandomObjectsEnabler", "m_EnablePercentage": 100, "m_Objects": ["Decos/A", "Decos/B"]}],
		"children": [{"name": "Decos", "children": [{"name": "A", "active": false}, {"name": "B", "active": false}]}]})");
	Engine::SceneObject* const model = Engine::AuthoredObjects::Build(node);
	ASSERT_NE(model, nullptr);
	Engine::SceneObject& copy = Engine::Object::Instantiate(*model);
	LehmerRandom generator(42); // 73.3 within 100, then floor(0.8085 x 2) = 1
	copy.GetComponent<RandomObjectsEnabler>()->Randomize(generator);
	EXPECT_TRUE(copy.transform().Find("Decos/B")->sceneObject().activeSelf());
	EXPECT_FALSE(copy.transform().Find("Decos/A")->sceneObject().activeSelf());
	// The copy's paths must lead to its own children: the model's B stays off.
	EXPECT_FALSE(model->transform().Find("Decos/B")->sceneObject().activeSelf());

	Engine::Testing::LogCapture log;
	// The object list is left unset here.
	RandomObjectsEnabler& empty = Engine::SceneObject::Create("Bare").AddComponent<RandomObjectsEnabler>();
	empty.SetEnablePercentage(100.0f);
	LehmerRandom bare(1);
	empty.Randomize(bare);
	// The second draw is taken even with nothing to pick, so later draws from the same generator
	// do not depend on whether the list was empty.
	EXPECT_EQ(DrawsUsed(bare, 1), 2);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[RandomObjectsEnabler] No object to enable"), 1);
}
} // namespace
} // namespace Mirrowick::Brenk

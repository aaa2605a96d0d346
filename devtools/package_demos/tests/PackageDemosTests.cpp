/*
 * Runs the sample scenes in a stepped test loop and checks what appears in them. Key presses are
 * scripted for exact frames and the random generator is seeded, so that timing and positions
 * repeat from run to run. Results are read back by searching the live transforms by name.
 */
#include "devtools/package_demos/BezierCurveDemo.h"
#include "devtools/package_demos/DEMO_ObjectPool.h"
#include "devtools/package_demos/PackageDemoScenes.h"

#include "foundations/pooling/ObjectPool.h"
#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using Tarvo::Samples::PackageDemoScenes;

namespace {
std::vector<Engine::SceneObject*> ActiveNamed(const std::string_view name) {
	std::vector<Engine::SceneObject*> found;
	for (Engine::Transform* transform : Engine::Object::FindAllOfType<Engine::Transform>()) {
		// A prefix match also accepts copies whose name carries a suffix.
		if (transform->sceneObject().name().starts_with(name)) {
			found.push_back(&transform->sceneObject());
		}
	}
	return found;
}
} // namespace

TEST(PoolSample, EachQuickTakeReturnsOneSecondAfterItsOwnTake) {
	Engine::Testing::TestLoop loop{0.1f};
	Engine::ScriptedInput& script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	Engine::SharedRandom::SetSeed(4);
	static_cast<void>(PackageDemoScenes::BuildObjectPool());
	loop.Step();
	for (int press = 0; press < 3; ++press) {
		// The key goes down in the next frame and up in the one after, so each pass is a fresh
		// press spanning two steps.
		script.KeyDown(loop.Frame() + 1, Engine::KeyCode::Space);
		script.KeyUp(loop.Frame() + 2, Engine::KeyCode::Space);
		loop.Step(2);
	}
	const std::vector<Engine::SceneObject*> taken = ActiveNamed("Cube");
	ASSERT_EQ(taken.size(), 3u);
	for (const Engine::SceneObject* cube : taken) {
		const Engine::Vector3 at = cube->transform().position();
		EXPECT_LE(std::fabs(at.x), 5.0f);
		EXPECT_LE(std::fabs(at.y), 5.0f);
		EXPECT_EQ(at.z, 1.0f);
	}
	// With f as the frame before the first press, the takes fall on f+1, f+3 and f+5. At 0.1
	// seconds a frame they are due back at f+11, f+13 and f+15, and the checks at f+12, f+14 and
	// f+16 each come one frame later.
	loop.Step(6); // one second after the first take
	EXPECT_EQ(ActiveNamed("Cube").size(), 2u);
	loop.Step(2);
	EXPECT_EQ(ActiveNamed("Cube").size(), 1u);
	loop.Step(2);
	EXPECT_TRUE(ActiveNamed("Cube").empty());
}

TEST(PoolSample, PositionsDrawXThenYFromTheSharedGenerator) {
	Engine::Testing::TestLoop loop;
	Engine::SharedRandom::SetSeed(9);
	const float x = Engine::SharedRandom::Range(-5.0f, 5.0f);
	const float y = Engine::SharedRandom::Range(-5.0f, 5.0f);
	// Seeding again rewinds the generator, so the call under test meets the same two draws.
	Engine::SharedRandom::SetSeed(9);
	EXPECT_EQ(Tarvo::Pooling::Demo::DEMO_ObjectPool::GetRandomPosition(), Engine::Vector3(x, y, 1.0f));
}

TEST(BezierSample, EveryEvenlySpacedPointGetsASphereOfHalfTheSpacing) {
	Engine::Testing::TestLoop loop;
	Tarvo::Bezier::BezierPath& path = PackageDemoScenes::BuildBezierCurve();
	// The arguments must match the spacing set by the builder and the demo's default resolution,
	// or the counts would differ.
	const std::vector<Engine::Vector3> expected = path.CalculateEvenlySpacedPoints(0.4f, 10.0f)->Points;
	loop.Step();
	const std::vector<Engine::SceneObject*> spheres = ActiveNamed("Sphere");
	ASSERT_EQ(spheres.size(), expected.size());
	// Guards against a comparison that passes on an empty or tiny path.
	ASSERT_GT(spheres.size(), 10u);
	for (std::size_t i = 0; i < spheres.size(); ++i) {
		EXPECT_EQ(spheres[i]->transform().position(), expected[i]);
		EXPECT_FLOAT_EQ(spheres[i]->transform().localScale().x, 0.2f);
	}
}

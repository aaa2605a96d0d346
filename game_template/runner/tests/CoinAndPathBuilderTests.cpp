/*
 * Checks coin pickup and path joining by building small scenes by hand. For coins, a trigger with
 * a mesh and a particle child waits at z = 3, bodies are placed over it while the loop steps, and
 * the tests read the saved coin count, the recorded bursts and whether the coin still exists. For
 * paths, child curves hang below a root, a PathBuilder collects them or is handed them, and each
 * point of the built curve is compared with a position worked out by hand.
 */
#include "RunnerFixture.h"

#include "game_template/runner/CoinBehaviour.h"
#include "game_template/runner/PathBuilder.h"

#include "game_template/coin_widgets/UIObjectInstantiator.h"
#include "game_template/save_system/BaseData.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/VectorExpectations.h"

#include <memory>
#include <utility>
#include <vector>

namespace Quennel::RunnerTemplate::Testing {
namespace {
using Engine::Vector3;
using Engine::Testing::ExpectNear;

/// Records the bursts asked of the scene's coin instantiator.
class BurstRecorder final : public UI::Widgets::UIObjectInstantiator {
public:
	// Keeps just the arguments, so a test can compare the amount and the source object without a
	// widget being made.
	void InstantiateObject(const int objectNumber, Engine::SceneObject* parentObject) override {
		Bursts.emplace_back(objectNumber, parentObject);
	}
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	std::vector<std::pair<int, Engine::SceneObject*>> Bursts;
};

// The coin stands at z = 3 while MakeRunner puts runners at the origin, so contact starts only
// once a test moves the runner over it.
class CoinPickup : public RunnerWorld {
protected:
	CoinPickup() {
		Engine::SceneObject& object = Engine::SceneObject::Create("Coin");
		object.transform().SetPosition({0.0f, 0.0f, 3.0f});
		Engine::BoxCollider& zone = object.AddComponent<Engine::BoxCollider>();
		zone.SetIsTrigger(true);
		Engine::SceneObject& mesh = Engine::SceneObject::Create("Mesh");
		mesh.transform().SetParent(&object.transform(), false);
		Engine::SceneObject& particle = Engine::SceneObject::Create("Sparkles");
		particle.transform().SetParent(&object.transform(), false);
		m_Coin = &object.AddComponent<CoinBehaviour>();
		m_Coin->m_Mesh = &mesh;
		m_Coin->m_DestroyParticle = &particle.AddComponent<Engine::ParticleSystem>();
		m_Coin->m_CoinValue = 5;
	}

	/// A kinematic body without runner, placed over the coin.
	static void Crate() {
		Engine::SceneObject& crate = Engine::SceneObject::Create("Crate");
		crate.transform().SetPosition({0.0f, 0.0f, 3.0f});
		crate.AddComponent<Engine::BoxCollider>();
		crate.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
	}

	// Reads the current record, whose coins the fixture set to 0; Instance throws when no record
	// is loaded.
	[[nodiscard]] static int Coins() { return SaveSystem::BaseData::Instance().coins; }

	CoinBehaviour* m_Coin = nullptr;
};

TEST_F(CoinPickup, TheFirstRunnerContactCollectsOnceAndBurstsFromTheCoin) {
	// The coin destroys its object during this test, which leaves m_Coin dangling; the handle can
	// still be asked and then gives nullptr.
	const Engine::Handle<CoinBehaviour> coin(m_Coin);
	BurstRecorder& burst = Engine::SceneObject::Create("Burst").AddComponent<BurstRecorder>();
	Crate();
	m_Loop.Step(3);
	EXPECT_FALSE(m_Coin->Collected()) << "a body without runner is ignored";
	EXPECT_EQ(Coins(), 0);

	// Speed 0, and INGAME is never entered, so the runner moves only where SetPosition puts it.
	RunnerBehaviour& runner = MakeRunner(ControlType::TRANSLATION_CONTROL, 0.0f);
	runner.transform().SetPosition({0.0f, 0.0f, 3.0f});
	m_Loop.Step(2);
	EXPECT_TRUE(m_Coin->Collected());
	EXPECT_EQ(Coins(), 5);
	ASSERT_EQ(burst.Bursts.size(), 1u);
	EXPECT_EQ(burst.Bursts[0], std::make_pair(5, &m_Coin->sceneObject()));
	EXPECT_FALSE(m_Coin->m_Mesh.Get()->activeSelf());
	EXPECT_TRUE(m_Coin->m_DestroyParticle.Get()->isPlaying());

	// Leaving and coming back before the coin goes collects nothing more.
	runner.transform().SetPosition({0.0f, 0.0f, 20.0f});
	// These frames let physics see the runner outside the coin; without them the return would not
	// count as a second entry.
	m_Loop.Step(2);
	runner.transform().SetPosition({0.0f, 0.0f, 3.0f});
	m_Loop.Step(2);
	EXPECT_EQ(Coins(), 5);
	EXPECT_EQ(burst.Bursts.size(), 1u);
	m_Loop.Step(50); // past 1 s after the pickup
	EXPECT_EQ(coin.Get(), nullptr) << "the coin object is gone";
}

TEST_F(CoinPickup, WithoutCoinInstantiatorTheBurstIsLoggedAndSkipped) {
	const Engine::Handle<CoinBehaviour> coin(m_Coin);
	RunnerBehaviour& runner = MakeRunner(ControlType::TRANSLATION_CONTROL, 0.0f);
	runner.transform().SetPosition({0.0f, 0.0f, 3.0f});
	// Must exist before the step below, since the warning is logged during the pickup itself.
	Engine::Testing::LogCapture log;
	m_Loop.Step(2);
	EXPECT_EQ(Coins(), 5);
	EXPECT_EQ(log.Count(Engine::LogType::Warning,
	                    "[CoinBehaviour] No coin instantiator in the scene: the coin burst is skipped"),
	          1);
	// 2 + 45 = 47 frames make at most 0.94 s since the pickup; the 10 frames after them bring it
	// to about 1.14 s, past the 1 s limit.
	m_Loop.Step(45);
	EXPECT_NE(coin.Get(), nullptr) << "still there before 1 s";
	m_Loop.Step(10);
	EXPECT_EQ(coin.Get(), nullptr);
}

// Hangs a curve below parent. With world set the points are world positions, otherwise they follow
// the transform of the new object. The number of points must be 3k + 1 for k segments.
Tarvo::Bezier::BezierPath& ChildPath(Engine::Transform& parent, std::vector<Vector3> points, const bool world) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Piece");
	object.transform().SetParent(&parent, false);
	Tarvo::Bezier::BezierPath& path = object.AddComponent<Tarvo::Bezier::BezierPath>();
	path.SetUseWorldSpace(world);
	// One normal for each anchor: 4 points give (4 - 1) / 3 + 1 = 2, and 7 points give 3. This has
	// to come before the move below, which takes the points out of the vector.
	std::vector<Vector3> normals((points.size() - 1) / 3 + 1, Vector3::up);
	path.Curve().Points() = std::move(points);
	path.Curve().SetNormals(std::move(normals));
	return path;
}

TEST_F(RunnerWorld, PathBuilderJoinsTheChildPathsIntoOneChainKeepingItsEnds) {
	Engine::SceneObject& root = Engine::SceneObject::Create("Paths");
	PathBuilder& builder = root.AddComponent<PathBuilder>();
	// The built path sits on the root itself and must not be collected as one of its own children.
	builder.m_BuiltPath = &root.AddComponent<Tarvo::Bezier::BezierPath>();
	ChildPath(root.transform(), {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}, true);
	Engine::SceneObject::Create("Empty").transform().SetParent(&root.transform(), false);
	// Two segments, placed at x = 10: only its ends are kept.
	Tarvo::Bezier::BezierPath& second = ChildPath(
	    root.transform(), {{0, 0, 4}, {0, 0, 5}, {0, 0, 6}, {0, 0, 7}, {0, 0, 8}, {0, 0, 9}, {0, 0, 10}}, false);
	// The points of this path are local, so moving its object shifts them: (0, 0, 4) becomes (10,
	// 0, 4) in the world.
	second.transform().SetPosition({10.0f, 0.0f, 0.0f});
	// Found below a child.
	Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
	holder.transform().SetParent(&root.transform(), false);
	ChildPath(holder.transform(), {{0, 1, 12}, {0, 1, 13}, {0, 1, 14}, {0, 1, 15}}, true);

	// Fills m_Paths, which BuildPath then reads, so it has to run first. The count of 3 shows that
	// the empty child and the root's own path are left out, while the path below Holder is found.
	builder.GetEveryChildrenPaths();
	ASSERT_EQ(builder.m_Paths.size(), 3u);
	builder.BuildPath();
	const Tarvo::Bezier::BezierPath& built = *builder.m_BuiltPath.Get();
	const std::vector<Vector3> expected{
	    {0, 0, 0},  {0, 0, 1},     {0, 0, 2},  {5, 0, 3.5f}, {10, 0, 5}, // joint halfway between (0,0,3), (10,0,4)
	    {10, 0, 9}, {5, 0.5f, 11}, {0, 1, 13}, {0, 1, 14},   {0, 1, 15}};
	// Each child gives one segment. Neighbours share one joint, so 3 x 4 end points shrink by 2 to
	// 10. The second joint lies halfway between (10, 0, 10) and (0, 1, 12), at (5, 0.5, 11).
	ASSERT_EQ(built.Curve().NumPoints(), 10) << "3 segments: 3k + 1 points";
	for (std::size_t i = 0; i < expected.size(); ++i) {
		SCOPED_TRACE(i);
		ExpectNear(built.Curve().Points()[i], expected[i]);
	}
	// One normal for each anchor: 3 segments have 4.
	EXPECT_EQ(built.Curve().Normals().size(), 4u);
	EXPECT_TRUE(built.UseWorldSpace());
}

TEST_F(RunnerWorld, PathBuilderTurnsTheEvenPointsOfALocalPathByItsOwnRotation) {
	Engine::SceneObject& root = Engine::SceneObject::Create("Paths");
	root.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
	PathBuilder& builder = root.AddComponent<PathBuilder>();
	builder.m_BuiltPath = &Engine::SceneObject::Create("Built").AddComponent<Tarvo::Bezier::BezierPath>();
	Tarvo::Bezier::BezierPath& local = ChildPath(root.transform(), {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}, false);
	// -90 degrees below a root turned by +90 cancel out, so without the extra turn the points
	// would come out unchanged.
	local.transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f}); // the path's frame is the world's
	// Set directly, so this test does not depend on GetEveryChildrenPaths.
	builder.m_Paths = {&local};
	builder.BuildPath();
	// Even indices turned by 90 degrees about y first: forward becomes right.
	const std::vector<Vector3> expected{{0, 0, 0}, {0, 0, 1}, {2, 0, 0}, {0, 0, 3}};
	// Index 0 is the origin and stays put under a rotation, so index 2 alone shows the turn: (0,
	// 0, 2) becomes (2, 0, 0).
	ASSERT_EQ(builder.m_BuiltPath.Get()->Curve().NumPoints(), 4);
	for (std::size_t i = 0; i < expected.size(); ++i) {
		SCOPED_TRACE(i);
		ExpectNear(builder.m_BuiltPath.Get()->Curve().Points()[i], expected[i]);
	}
}
} // namespace
} // namespace Quennel::RunnerTemplate::Testing

/*
 * Runs particle systems frame by frame on the null display backend, which records draws, and
 * checks their life cycle, their limits and the mesh they hand to the renderer. The fixture fixes
 * the random seed, then a test adds systems to the scene, sets their main module and steps the
 * shared loop in frames of 0.02 s. Results are read from the system itself or from the draw
 * recorded in the last rendered frame. Expected numbers follow from that frame length, so changing
 * the loop's step in the base fixture shifts the frame counts and distances checked here.
 */
#include "engine/random/SharedRandom.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing_render/RenderTest.h"

#include <cmath>

namespace Engine::Testing {
namespace {
class StopRecorder : public Behaviour {
public:
	int Calls = 0;
	// Starts at -1, a count no system can report, so a callback that never came can't pass for one
	// that came with zero particles.
	int ParticlesAtCall = -1;

	void OnParticleSystemStopped() override {
		++Calls;
		// The count is taken inside the callback, because reading it after the frame could not
		// show whether particles were still alive when the callback ran.
		ParticlesAtCall = GetComponent<ParticleSystem>()->particleCount();
	}
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

class ParticleLifeCycle : public RenderTest {
protected:
	ParticleLifeCycle() : RenderTest(DisplayBackend::Null) {}

	void SetUp() override {
		RenderTest::SetUp();
		// Seeded after the base set-up and before a test adds its systems, so random draws start
		// from the same state in each test, whatever ran before.
		SharedRandom::SetSeed(7);
	}

	ParticleSystem& AddSystem(const char* name, SceneObject* parent = nullptr) {
		SceneObject& object = SceneObject::Create(name);
		if (parent != nullptr) {
			object.transform().SetParent(&parent->transform());
		}
		object.transform().SetPosition({0.0f, 0.0f, 10.0f});
		return object.AddComponent<ParticleSystem>();
	}

	// The particle draw the null backend recorded for system in the last frame; null when there was none.
	const DrawRecord* Recorded(const ParticleSystem& system) const {
		for (const CameraRecord& camera : SceneRenderer::LastFrame().Cameras) {
			for (const DrawRecord& draw : camera.Draws) {
				// Matches by object identity, so systems that share a name, or other renderers in
				// the same frame, are not confused.
				if (draw.Source.Get() == &system) {
					return &draw;
				}
			}
		}
		return nullptr;
	}
};

TEST_F(ParticleLifeCycle, CountNeverExceedsTheMaximum) {
	ParticleSystem& system = AddSystem("Sparks");
	system.main().maxParticles = 5;
	// 200 per second in frames of 0.02 s asks for 4 particles a frame, and each lives 15 frames.
	// Without the limit about 60 would be alive at once, so the maximum of 5 is under pressure
	// from the second frame on.
	system.main().rateOverTime = 200.0f;
	system.main().startLifetime = 0.3f;
	int highest = 0;
	for (int frame = 0; frame < 40; ++frame) {
		m_Loop->Step(1);
		ASSERT_LE(system.particleCount(), 5) << "frame " << frame;
		highest = std::max(highest, system.particleCount());
		const DrawRecord* draw = Recorded(system);
		// Stops the test here, since the next check reads through the pointer.
		ASSERT_NE(draw, nullptr);
		// One camera-facing square per particle.
		EXPECT_EQ(draw->DrawnMesh->vertexCount(), 4 * system.particleCount());
	}
	// Shows that the limit was reached; a system that emitted nothing would pass the upper bound
	// in the loop as well.
	EXPECT_EQ(highest, 5);
	// Emission by hand obeys the same limit: the system holds at most 5 and 20 more are asked for.
	system.Emit(20);
	EXPECT_EQ(system.particleCount(), 5);
}

TEST_F(ParticleLifeCycle, StopCallbackArrivesOnceAfterTheLastParticleDies) {
	const struct Case {
		const char* Name;
		bool Loop;
		ParticleSystemStopAction Action;
		int Calls;
	} cases[] = {
	    {"one cycle ends by itself", false, ParticleSystemStopAction::Callback, 1},
	    {"looping, stopped by hand", true, ParticleSystemStopAction::Callback, 1},
	    {"no stop action", false, ParticleSystemStopAction::None, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		ParticleSystem& system = AddSystem("Burst");
		StopRecorder& recorder = system.sceneObject().AddComponent<StopRecorder>();
		system.main().loop = c.Loop;
		system.main().duration = 0.1f;
		system.main().rateOverTime = 50.0f;
		system.main().startLifetime = 0.5f;
		system.main().stopAction = c.Action;
		// Five frames of 0.02 s cover the whole 0.1 s duration, so a system that doesn't loop has
		// finished emitting, while its particles, which live 0.5 s, are still in flight.
		m_Loop->Step(5);
		EXPECT_GT(system.particleCount(), 0);
		if (c.Loop) {
			system.Stop();
		}
		int frames = 0;
		// While particles remain, the system counts as playing although it no longer emits, and
		// the callback must not have come. The limit of 100 frames ends the loop if the particles
		// never die.
		while (system.particleCount() > 0 && frames < 100) {
			EXPECT_EQ(recorder.Calls, 0);
			EXPECT_TRUE(system.isPlaying());
			m_Loop->Step(1);
			++frames;
		}
		// The last emitted particle lives 0.5 s: 25 frames of 0.02 s after emission ends, give or take one.
		EXPECT_GE(frames, 24);
		EXPECT_LE(frames, 27);
		EXPECT_TRUE(system.isStopped());
		EXPECT_EQ(recorder.Calls, c.Calls);
		// Another second of frames would reveal a callback that repeats once the system is
		// stopped.
		m_Loop->Step(50);
		EXPECT_EQ(recorder.Calls, c.Calls);
		if (c.Calls > 0) {
			EXPECT_EQ(recorder.ParticlesAtCall, 0);
		}
		// Removes this case's system and recorder, so the next case steps a scene without them.
		Object::DestroyImmediate(&system.sceneObject());
	}
}

TEST_F(ParticleLifeCycle, StopAndPlayReachChildSystemsOnlyWhenAsked) {
	const struct Case {
		const char* Name;
		bool WithChildren;
		bool ChildEmitting;
	} cases[] = {
	    {"with children", true, false},
	    {"parent only", false, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		ParticleSystem& parent = AddSystem("Parent");
		ParticleSystem& child = AddSystem("Child", &parent.sceneObject());
		m_Loop->Step(3);
		parent.Stop(c.WithChildren);
		EXPECT_FALSE(parent.isEmitting());
		EXPECT_EQ(child.isEmitting(), c.ChildEmitting);
		// The first stop only ended emission; this one also removes the particles, which takes the
		// system straight to stopped instead of waiting for them to die.
		parent.Stop(c.WithChildren, ParticleSystemStopBehavior::StopEmittingAndClear);
		EXPECT_TRUE(parent.isStopped());
		EXPECT_EQ(parent.particleCount(), 0);
		EXPECT_EQ(child.isStopped(), !c.ChildEmitting);
		// With children counted, the cleared parent is still alive as long as its child runs,
		// which is so only in the parent-only case.
		EXPECT_EQ(parent.IsAlive(true), c.ChildEmitting);
		// Brings the child to a stop in both cases, so its state after the next call depends only
		// on whether Play was passed on to it.
		child.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
		parent.Play(c.WithChildren);
		EXPECT_TRUE(parent.isEmitting());
		EXPECT_EQ(child.isEmitting(), c.WithChildren);
		Object::DestroyImmediate(&parent.sceneObject());
	}
}

TEST_F(ParticleLifeCycle, ParticlesFlyAtTheirSpeedUnderGravityAndChangeOverTheirLife) {
	ParticleSystem& system = AddSystem("Fountain");
	// It began playing when added; only the one particle emitted by hand should fly.
	system.Stop();
	// A zero angle leaves no spread, so the particle starts exactly along +Z and its x can be
	// checked tightly.
	system.main().shapeAngle = 0.0f;
	system.main().startSpeed = 3.0f;
	system.main().gravityModifier = 1.0f;
	system.main().startLifetime = 2.0f;
	system.main().startSize = 0.5f;
	// In world space the vertices of the recorded mesh can be compared directly with world
	// positions.
	system.main().simulationSpace = ParticleSystemSimulationSpace::World;
	system.main().sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
	Gradient fade;
	fade.SetKeys({{Color::white, 0.0f}, {Color::black, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
	system.main().colorOverLifetime = fade;
	system.Emit(1);
	// 50 frames of 0.02 s are one second, half of the 2 s lifetime, so both curves are read at
	// 0.5.
	m_Loop->Step(50);

	const DrawRecord* draw = Recorded(system);
	ASSERT_NE(draw, nullptr);
	ASSERT_EQ(draw->DrawnMesh->vertexCount(), 4);
	const std::vector<Vector3>& corners = draw->DrawnMesh->vertices();
	// The mean of the four corners is the particle's position, whatever its size and whichever way
	// the square faces.
	const Vector3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
	// One second of flight from (0, 0, 10) along +Z at 3 units/s, falling g t^2 / 2 = 4.905; stepping in 0.02 s
	// frames adds up to one frame's worth of fall.
	EXPECT_NEAR(centre.z, 13.0f, 1e-3f);
	EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
	// The tolerance covers one frame's worth of fall: 9.81 * 0.02 = 0.196.
	EXPECT_NEAR(centre.y, -4.905f, 0.2f);
	// Half way through its life: half its size (0.25 wide) and half way from white to black.
	EXPECT_NEAR(Vector3::Distance(corners[0], corners[3]), 0.25f, 1e-3f);
	EXPECT_NEAR(draw->DrawnMesh->colors()[0].r, 0.5f, 1e-3f);
	EXPECT_EQ(draw->DrawnMaterial->shader()->name(), "Particles/Standard Unlit");
}
} // namespace
} // namespace Engine::Testing

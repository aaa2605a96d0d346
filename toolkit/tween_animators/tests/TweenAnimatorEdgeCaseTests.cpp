/*
 * Plays tween animators in a stepped test scene and compares the objects' values and playing state
 * with worked-out numbers. The test at the end walks a table of case functions, gives each a new
 * TweenAnimatorScene and then checks its log. A case usually adds animators through scene.Add and
 * advances the clock in frames of 0.05 s, so a default tween of 0.5 s takes ten frames. The
 * expected numbers follow from the frame count and linear progress.
 */
#include "TweenAnimatorTestScene.h"

#include "toolkit/tween_animators/TweenAnimatorExtensions.h"
#include "toolkit/tween_animators/TweenAnimatorPath.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIGroup.h"

namespace Tarvo::TweenAnimators::Testing {
namespace {
using Engine::SceneObject;
using Engine::Vector3;
using Settings = TweenAnimatorSettings;

// Sets a flag once another routine has ended, so a test can check a wait. The routine is taken by
// value and lives in the coroutine while it is suspended; ended is a reference, so the flag must
// outlive the coroutine.
Engine::Routine RecordEnd(Engine::Routine wait, bool& ended) {
	co_await std::move(wait);
	ended = true;
}

void DefaultsMoveByOneOnEachAxisInHalfASecond(TweenAnimatorScene& scene) {
	SceneObject& cube = SceneObject::Create("Cube");
	TweenAnimator& animator = scene.Add(cube, [](Settings&) {});
	// Five frames are half of the 0.5 s, so each axis stands at 0.5.
	scene.StepTo(0.25f);
	ExpectVector(cube.transform().localPosition(), {0.5f, 0.5f, 0.5f});
	EXPECT_TRUE(animator.IsPlaying());
	scene.StepTo(0.6f);
	ExpectVector(cube.transform().localPosition(), {1.0f, 1.0f, 1.0f});
	EXPECT_FALSE(animator.IsPlaying()) << "played once";
}

void ASecondPlayStartsOverOnlyWhenResetOnStart(TweenAnimatorScene& scene) {
	for (const bool reset : {false, true}) {
		SCOPED_TRACE(reset ? "reset on start" : "no reset on start");
		SceneObject& cube = SceneObject::Create("Cube");
		TweenAnimator& animator = scene.Add(cube, [reset](Settings& s) { s.m_ResetValueOnStart = reset; });
		// Twelve frames are 0.6 s, enough to finish the first play at 1. One more frame is 0.05 /
		// 0.5 = 0.1 of the second play: 0.1 after a reset, 1.1 when it sets out from where the
		// first ended. Both passes share one scene, so frames are counted with Step; StepTo would
		// count from the scene's creation.
		scene.Loop.Step(12);
		animator.Play();
		scene.Loop.Step(1);
		ExpectVector(cube.transform().localPosition(), reset ? Vector3{0.1f, 0.1f, 0.1f} : Vector3{1.1f, 1.1f, 1.1f});
		scene.Loop.Step(12);
		ExpectVector(cube.transform().localPosition(), reset ? Vector3{1.0f, 1.0f, 1.0f} : Vector3{2.0f, 2.0f, 2.0f});
	}
}

void StartValuesApplyBeforeOrAfterTheStartDelay(TweenAnimatorScene& scene) {
	for (const bool beforeDelay : {true, false}) {
		SCOPED_TRACE(beforeDelay ? "before the delay" : "after the delay");
		SceneObject& box = SceneObject::Create("Box");
		box.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
		scene.Add(box, [beforeDelay](Settings& s) {
			s.m_AnimationType = TweenAnimatorType::Scale;
			s.m_SpecifyStartEndValues = true;
			s.m_StartVector = {0.0f, 0.0f, 0.0f};
			// With start and end values specified, the axis holds the end scale.
			s.m_Axis = {1.0f, 1.0f, 1.0f};
			s.m_DelayOnStart = 1.0f;
			s.m_ResetValueBeforeDelay = beforeDelay;
		});
		// Half of the 1 s delay has passed: the box is either at the start scale of 0 already or
		// still at its own 2.
		scene.Loop.Step(10);
		ExpectVector(box.transform().localScale(), beforeDelay ? Vector3{0, 0, 0} : Vector3{2, 2, 2});
		scene.Loop.Step(10); // the delay is over and the new sequence has not advanced yet
		ExpectVector(box.transform().localScale(), {0.0f, 0.0f, 0.0f});
		scene.Loop.Step(11);
		ExpectVector(box.transform().localScale(), {1.0f, 1.0f, 1.0f});
	}
}

void LoopCountsZeroAndOnePlayOnceAndNegativeForever(TweenAnimatorScene& scene) {
	TweenAnimator* once[2] = {};
	for (const int count : {0, 1}) {
		once[count] = &scene.Add(SceneObject::Create("Once"), [count](Settings& s) { s.m_LoopCount = count; });
	}
	TweenAnimator& forever = scene.Add(SceneObject::Create("Forever"), [](Settings& s) { s.m_LoopCount = -1; });
	bool foreverEnded = false;
	bool allEnded = false;
	scene.Loop.Start(RecordEnd(forever.WaitForCompletion(), foreverEnded));
	scene.Loop.Start(RecordEnd(TweenAnimatorExtensions::WaitForCompletion({Engine::Handle<TweenAnimator>(once[0]),
	                                                                       Engine::Handle<TweenAnimator>(once[1]),
	                                                                       Engine::Handle<TweenAnimator>(&forever)}),
	                           allEnded));
	// Nine frames fall short of the 0.5 s a single play needs; the twelve reached next go past it.
	scene.StepTo(0.45f);
	EXPECT_FALSE(allEnded);
	scene.StepTo(0.6f);
	EXPECT_FALSE(once[0]->IsPlaying());
	EXPECT_FALSE(once[1]->IsPlaying());
	EXPECT_TRUE(allEnded) << "the endless animator does not hold the collection";
	scene.StepTo(5.0f);
	EXPECT_TRUE(forever.IsPlaying());
	EXPECT_FALSE(foreverEnded);
	// Pausing also lets the waiting coroutine finish while foreverEnded, a local it refers to,
	// still exists. The step after it gives the coroutine its turn.
	forever.Pause();
	scene.Loop.Step(1);
	EXPECT_TRUE(foreverEnded) << "a paused sequence is not playing";
}

void ThreeLoopsWithIntervalsLastTwoPointOneSeconds(TweenAnimatorScene& scene) {
	TweenAnimator& animator = scene.Add(SceneObject::Create("Looper"), [](Settings& s) {
		s.m_LoopCount = 3;
		s.m_DelayBetweenLoops = 0.2f;
	});
	// The interval follows the last loop too: 3 x (0.5 + 0.2) = 2.1 s, or 42 frames. The checks
	// fall on frames 41 and 43, one on either side.
	scene.StepTo(2.05f);
	EXPECT_TRUE(animator.IsPlaying());
	scene.StepTo(2.15f);
	EXPECT_FALSE(animator.IsPlaying());
}

void PlayReverseJumpsToTheEndAndComesBack(TweenAnimatorScene& scene) {
	SceneObject& cube = SceneObject::Create("Cube");
	cube.transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
	TweenAnimator& animator = scene.Add(cube, [](Settings& s) {
		s.m_AutoStart = TweenAnimatorStartBehaviour::Manual;
		s.m_Axis = {0.0f, 1.0f, 0.0f};
	});
	// The sequence begins at its end, (3, 1, 0), and the first frame takes 0.1 off y. Eleven more
	// frames carry it past 0.5 s, back to the start.
	animator.PlayReverse();
	scene.Loop.Step(1);
	ExpectVector(cube.transform().localPosition(), {3.0f, 0.9f, 0.0f});
	scene.Loop.Step(11);
	ExpectVector(cube.transform().localPosition(), {3.0f, 0.0f, 0.0f});
}

void TheFigureEightClosesOnItsStartEitherWay(TweenAnimatorScene& scene) {
	for (const bool reverse : {false, true}) {
		SCOPED_TRACE(reverse ? "reversed" : "forwards");
		TweenAnimatorPath path(TweenAnimatorSpace::Local,
		                       TweenAnimatorPath::PREFINED_PATHS.at(TweenAnimatorPath::Path::Infinite8Loop), 2.0f, 1.0f,
		                       reverse, Engine::PathType::Linear);
		SceneObject& balloon = SceneObject::Create("Balloon");
		balloon.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
		// Build fills the waypoints at once, so its tween can be killed without a single step.
		path.Build(balloon.transform()).Kill();
		const std::vector<Vector3>& waypoints = path.Waypoints();
		ASSERT_EQ(waypoints.size(), 16u);
		// The path crosses its start in the middle, at index 7, and closes on it at index 15. In
		// reverse, the points at 0 and 14 trade places while those two stay as they are.
		ExpectVector(waypoints[0], reverse ? Vector3{2.0f, 1.2f, 0.0f} : Vector3{0.0f, -1.2f, 0.0f});
		ExpectVector(waypoints[7], {1.0f, 0.0f, 0.0f});
		ExpectVector(waypoints[14], reverse ? Vector3{0.0f, -1.2f, 0.0f} : Vector3{2.0f, 1.2f, 0.0f});
		ExpectVector(waypoints[15], {1.0f, 0.0f, 0.0f});
	}
	(void)scene;
}

void AnEmptyCustomPathIsItsStartAlone(TweenAnimatorScene& scene) {
	SceneObject& balloon = SceneObject::Create("Balloon");
	balloon.transform().SetLocalPosition({0.0f, 4.0f, 0.0f});
	TweenAnimator& animator = scene.Add(balloon, [](Settings& s) { s.m_AnimationType = TweenAnimatorType::Path; });
	const auto* path = dynamic_cast<const TweenAnimatorPath*>(animator.ActiveComponent());
	// A failed ASSERT leaves only this function: it guards the dereference below, and the table
	// loop goes on to the next case.
	ASSERT_NE(path, nullptr);
	ASSERT_EQ(path->Waypoints().size(), 1u);
	ExpectVector(path->Waypoints()[0], {0.0f, 4.0f, 0.0f});
}

void ColourPrefersTheSpriteOverTheUIGroup(TweenAnimatorScene& scene) {
	SceneObject& badge = SceneObject::Create("Badge");
	Engine::UIGroup& group = badge.AddComponent<Engine::UIGroup>();
	Engine::SpriteRenderer& sprite = badge.AddComponent<Engine::SpriteRenderer>();
	scene.Add(badge, [](Settings& s) {
		s.m_AnimationType = TweenAnimatorType::Color;
		// The target alpha of 0 makes a wrong choice visible: an animated group would lose its
		// alpha of 1.
		s.m_TargetColor = {1.0f, 0.0f, 0.0f, 0.0f};
	});
	scene.StepTo(0.6f);
	EXPECT_NEAR(sprite.color().g, 0.0f, 1e-4f);
	EXPECT_NEAR(sprite.color().a, 0.0f, 1e-4f);
	EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
}

void ColourOnAUIGroupMovesItsAlphaOnly(TweenAnimatorScene& scene) {
	SceneObject& panel = SceneObject::Create("Panel");
	Engine::UIGroup& group = panel.AddComponent<Engine::UIGroup>();
	scene.Add(panel, [](Settings& s) {
		s.m_AnimationType = TweenAnimatorType::Color;
		s.m_TargetColor = {0.0f, 0.0f, 0.0f, 0.2f};
	});
	scene.StepTo(0.25f);
	// Alpha runs from 1 to 0.2, so half-way it is 1 - 0.8 x 0.5 = 0.6.
	EXPECT_NEAR(group.alpha(), 0.6f, 1e-4f);
	scene.StepTo(0.6f);
	EXPECT_NEAR(group.alpha(), 0.2f, 1e-4f);
}

void StopWithResetOnKillSnapsBack(TweenAnimatorScene& scene) {
	SceneObject& cube = SceneObject::Create("Cube");
	cube.transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
	TweenAnimator& animator = scene.Add(cube, [](Settings& s) { s.m_ResetValueOnKill = true; });
	scene.StepTo(0.25f);
	// The cube has reached (5.5, 0.5, 0.5) by now; Stop puts it back within the call, with no
	// further frame.
	animator.Stop();
	ExpectVector(cube.transform().localPosition(), {5.0f, 0.0f, 0.0f});
	EXPECT_FALSE(animator.IsPlaying());
}

void ASharedNameFindsTheFirstAnimator(TweenAnimatorScene& scene) {
	SceneObject& needle = SceneObject::Create("Needle");
	SceneObject& tip = SceneObject::Create("Tip");
	tip.transform().SetParent(&needle.transform());
	// Makes a settings function for a given name. Manual start keeps these animators idle, as only
	// the lookup matters here.
	const auto named = [](const char* name) {
		return [name](Settings& s) {
			s.m_TweenName = name;
			s.m_AutoStart = TweenAnimatorStartBehaviour::Manual;
		};
	};
	TweenAnimator& first = scene.Add(needle, named("Spin"));
	scene.Add(needle, named("Spin"));
	TweenAnimator& glow = scene.Add(tip, named("Glow"));
	EXPECT_EQ(TweenAnimatorExtensions::GetTweenAnimator(needle, "Spin"), &first);
	EXPECT_EQ(TweenAnimatorExtensions::GetTweenAnimator(needle, "spin"), nullptr) << "case-sensitive";
	EXPECT_EQ(TweenAnimatorExtensions::GetTweenAnimator(needle, "Glow"), nullptr) << "the object itself only";
	EXPECT_EQ(TweenAnimatorExtensions::GetTweenAnimatorInChildren(needle, "Glow"), &glow);
	tip.SetActive(false);
	EXPECT_EQ(TweenAnimatorExtensions::GetTweenAnimatorInChildren(needle, "Glow"), nullptr) << "active ones only";
}
} // namespace

TEST(TweenAnimatorEdgeCases, BehaveAsDesigned) {
	const struct Case {
		const char* Name;
		void (*Run)(TweenAnimatorScene&);
	} cases[] = {
	    {"defaults move by one on each axis in half a second", DefaultsMoveByOneOnEachAxisInHalfASecond},
	    {"a second play starts over only when reset on start", ASecondPlayStartsOverOnlyWhenResetOnStart},
	    {"start values apply before or after the start delay", StartValuesApplyBeforeOrAfterTheStartDelay},
	    {"loop counts 0 and 1 play once, negative forever", LoopCountsZeroAndOnePlayOnceAndNegativeForever},
	    {"three loops with intervals last 2.1 s", ThreeLoopsWithIntervalsLastTwoPointOneSeconds},
	    {"play reverse jumps to the end and comes back", PlayReverseJumpsToTheEndAndComesBack},
	    {"the figure eight closes on its start either way", TheFigureEightClosesOnItsStartEitherWay},
	    {"an empty custom path is its start alone", AnEmptyCustomPathIsItsStartAlone},
	    {"colour prefers the sprite over the UI group", ColourPrefersTheSpriteOverTheUIGroup},
	    {"colour on a UI group moves its alpha only", ColourOnAUIGroupMovesItsAlphaOnly},
	    {"stop with reset on kill snaps back", StopWithResetOnKillSnapsBack},
	    {"a shared name finds the first animator", ASharedNameFindsTheFirstAnimator},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Made inside the loop, so the frame count and log start anew and the scene is gone before
		// the next case.
		TweenAnimatorScene scene;
		c.Run(scene);
		EXPECT_EQ(scene.Log.CountContaining(Engine::LogType::Exception, ""), 0);
		EXPECT_EQ(scene.Log.CountContaining(Engine::LogType::Error, ""), 0);
	}
}
} // namespace Tarvo::TweenAnimators::Testing

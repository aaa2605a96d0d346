/*
 * Runs the scene tweens on real scene objects and steps a test loop by whole frames, so expected
 * values can be worked out by hand from the fraction of time passed. Most tests set a linear ease,
 * because only then is half the time also half the way. The tests cover values in mid-tween, the
 * ways a tween ends (completion, Kill, destruction of its target) and several tweens sharing one
 * object. Kill tests keep an unrelated tween alongside, to show that it survives.
 */
#include "engine/scene_tweens/Tweens.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing/VectorExpectations.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Engine {
namespace {
using Testing::ExpectNear;
constexpr float TOLERANCE = 1e-3f;

// Frames of 0.1 s; tweens of 0.4 s with a linear ease are half-way after two frames.
class SceneTweens : public ::testing::Test {
protected:
	Testing::TestLoop m_Loop{0.1f};
	// Members are set up in the order they are declared, so the loop exists before this object is
	// created.
	Transform& m_Cube = SceneObject::Create("Cube").transform();
};

TEST_F(SceneTweens, MovesWorldLocalAndSingleAxesWithSnapping) {
	const struct Case {
		const char* Name;
		std::function<Tween(Transform&)> Make;
		std::function<Vector3(const Transform&)> Read;
		Vector3 HalfWay;
	} cases[] = {
	    {"world",
	     [](Transform& t) {
		     return Tweens::Move(t, {10, 20, -4}, 0.4f);
	     },
	     [](const Transform& t) { return t.position(); },
	     {5, 10, -2}},
	    {"world, snapped",
	     [](Transform& t) {
		     return Tweens::Move(t, {10.6f, 3, 0}, 0.4f, true);
	     },
	     [](const Transform& t) { return t.position(); },
	     {5, 2, 0}},
	    {"local under a scaled parent",
	     [](Transform& t) {
		     return Tweens::LocalMove(t, {4, 0, 0}, 0.4f);
	     },
	     [](const Transform& t) { return t.position(); },
	     {4, 0, 0}},
	    {"one world axis",
	     [](Transform& t) { return Tweens::MoveAxis(t, Axis::Y, 8, 0.4f); },
	     [](const Transform& t) { return t.position(); },
	     {0, 4, 0}},
	    {"one local axis, snapped",
	     [](Transform& t) { return Tweens::LocalMoveAxis(t, Axis::Z, 3, 0.4f, true); },
	     [](const Transform& t) { return t.localPosition(); },
	     {0, 0, 2}},
	};
	Transform& parent = SceneObject::Create("Parent").transform();
	// The scale tells local from world: half-way to local x = 4 is 2, which the parent doubles to
	// a world x of 4. In the snapped world case the half-way values 5.3 and 1.5 round to 5 and 2.
	parent.SetLocalScale({2, 2, 2});
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Each case gets a new object at its default position, so tweens left running by earlier
		// cases do not disturb it.
		Transform& cube = SceneObject::Create("Cube").transform();
		cube.SetParent(&parent, false);
		c.Make(cube).SetEase(Ease::Linear);
		m_Loop.Step(2);
		// The snapped local axis stands at 1.5 here, which rounds to 2.
		ExpectNear(c.Read(cube), c.HalfWay, TOLERANCE);
	}
}

TEST_F(SceneTweens, ATargetDestroyedMidTweenKillsTheTweenWithoutCallbacks) {
	bool completed = false;
	Tween tween = Tweens::Move(m_Cube, {10, 0, 0}, 0.4f).OnComplete([&completed] { completed = true; });
	m_Loop.Step();
	Object::Destroy(&m_Cube.sceneObject());
	// Goes past the tween's 0.4 s, so a tween that had outlived its object would have completed
	// and set the flag.
	m_Loop.Step(5);
	EXPECT_FALSE(tween.IsActive());
	EXPECT_FALSE(completed);
	EXPECT_EQ(TweenManager::Default().ActiveCount(), 0);
}

TEST_F(SceneTweens, KillByTargetEndsOnlyThatObjectsTweensAtOnce) {
	Transform& other = SceneObject::Create("Other").transform();
	const Tween scale = Tweens::Scale(m_Cube, 3.0f, 0.4f);
	const Tween move = Tweens::Move(m_Cube, {1, 0, 0}, 0.4f);
	const Tween kept = Tweens::Move(other, {1, 0, 0}, 0.4f);
	// No frame has been stepped yet, so the two tweens are found and ended by the call itself.
	EXPECT_EQ(Tweens::Kill(m_Cube), 2);
	EXPECT_FALSE(scale.IsActive());
	EXPECT_FALSE(move.IsActive());
	EXPECT_TRUE(kept.IsActive());
	// With complete set, the position reaches its end without a single frame passing.
	EXPECT_EQ(Tweens::Kill(other, true), 1);
	ExpectNear(other.position(), {1, 0, 0}, TOLERANCE);
}

TEST_F(SceneTweens, KillingByASceneObjectEndsTheTweensOfItsTransformAndComponents) {
	Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
	SceneObject& panel = SceneObject::Create("Panel");
	panel.transform().SetParent(&canvas.transform());
	UIGroup& group = panel.AddComponent<UIGroup>();
	const Tween move = Tweens::Move(panel.transform(), {1, 0, 0}, 0.4f);
	const Tween fade = Tweens::Fade(group, 0.0f, 0.4f);
	const Tween kept = Tweens::Move(m_Cube, {1, 0, 0}, 0.4f);
	// One tween targets the transform and the other the UIGroup; neither has the panel itself as
	// its target, so both are found through its component list.
	EXPECT_EQ(Tweens::Kill(panel), 2);
	EXPECT_FALSE(move.IsActive());
	EXPECT_FALSE(fade.IsActive());
	EXPECT_TRUE(kept.IsActive());
}

TEST_F(SceneTweens, ATweenRunsOnItsTargetWhilePausedAndNotOnceEndedOrKilled) {
	SceneObject& panel = SceneObject::Create("Panel");
	UIGroup& group = panel.AddComponent<UIGroup>();
	Transform& other = SceneObject::Create("Other").transform();
	EXPECT_FALSE(Tweens::IsTweening(panel));
	Tween fade = Tweens::Fade(group, 0.0f, 0.2f);
	EXPECT_TRUE(Tweens::IsTweening(panel)) << "through its component";
	EXPECT_TRUE(Tweens::IsTweening(group));
	EXPECT_FALSE(Tweens::IsTweening(other));
	fade.Pause();
	// Half a second is longer than the whole 0.2 s fade, so only the pause can have kept it alive.
	m_Loop.Step(5);
	EXPECT_TRUE(Tweens::IsTweening(group)) << "paused";
	fade.Play();
	// Two frames cover the fade and the third leaves room for rounding in the summed frame times.
	m_Loop.Step(3);
	EXPECT_FALSE(Tweens::IsTweening(group)) << "ended";
	Tweens::Move(other, {1, 0, 0}, 0.4f);
	Tweens::Kill(other);
	EXPECT_FALSE(Tweens::IsTweening(other)) << "killed";
}

TEST_F(SceneTweens, RotationsTurnTheShortWayUnlessAskedToRunThroughTheAngles) {
	m_Cube.SetEulerAngles({0, 350, 0});
	Tweens::Rotate(m_Cube, {0, 10, 0}, 0.4f).SetEase(Ease::Linear);
	m_Loop.Step(2);
	// From 350 to 10 the short way is 20 degrees and crosses 0 at its middle; running through the
	// angles would stand at 180 instead.
	EXPECT_NEAR(Quaternion::Angle(m_Cube.rotation(), Quaternion::identity), 0.0f, 0.05f);
	Transform& spinner = SceneObject::Create("Spinner").transform();
	Tweens::LocalRotate(spinner, {0, 360, 0}, 0.4f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
	m_Loop.Step(2);
	// The half-way check is the one that matters: a full turn ends where it began, so the final
	// check alone would also pass if the object had not moved.
	EXPECT_NEAR(Quaternion::Angle(spinner.localRotation(), Quaternion::Euler(0, 180, 0)), 0.0f, 0.05f);
	m_Loop.Step(2);
	EXPECT_NEAR(Quaternion::Angle(spinner.localRotation(), Quaternion::identity), 0.0f, 0.05f);
}

TEST_F(SceneTweens, BlendableRotationsAddUp) {
	Tweens::BlendableRotateBy(m_Cube, {0, 90, 0}, 0.4f).SetEase(Ease::Linear);
	// Half the length of the first tween, so the two overlap for 0.2 s and the longer one then
	// goes on alone. The 30 degrees must stay in while it does, giving 120 in total.
	Tweens::BlendableRotateBy(m_Cube, {0, 30, 0}, 0.2f).SetEase(Ease::Linear);
	m_Loop.Step(4);
	EXPECT_NEAR(Quaternion::Angle(m_Cube.rotation(), Quaternion::Euler(0, 120, 0)), 0.0f, 0.05f);
}

TEST_F(SceneTweens, JumpsHopAboveTheLineAndPunchesReturnToTheStart) {
	Tweens::Jump(m_Cube, {8, 0, 0}, 3.0f, 1, 0.4f).SetEase(Ease::Linear);
	m_Loop.Step(1);
	// A quarter through one hop: 4 * 0.25 * 0.75 of the power above the line.
	ExpectNear(m_Cube.position(), {2, 2.25f, 0}, TOLERANCE);
	m_Loop.Step(3);
	ExpectNear(m_Cube.position(), {8, 0, 0}, TOLERANCE);
	Transform& punched = SceneObject::Create("Punched").transform();
	// No ease is set here, as the punch brings its own linear one. Half-way the offset is 0.5 *
	// 0.5 = 0.25 above the scale of 1.
	Tweens::PunchScale(punched, {0.5f, 0.5f, 0.5f}, 0.4f, 1);
	m_Loop.Step(2);
	// One swing: sin(pi / 2) times the remaining half of the time.
	ExpectNear(punched.localScale(), {1.25f, 1.25f, 1.25f}, TOLERANCE);
	m_Loop.Step(2);
	ExpectNear(punched.localScale(), {1, 1, 1}, TOLERANCE);
}

TEST_F(SceneTweens, AScaleShakeSwingsWithinItsStrengthFadesOutAndEndsWhereItStarted) {
	const auto shake = [this](const float randomness, const bool fadeOut) {
		// Every run starts from the same seed and scale, so two runs with equal settings can be
		// compared value by value.
		SharedRandom::SetSeed(7);
		m_Cube.SetLocalScale({2, 2, 2});
		Tweens::ShakeScale(m_Cube, 1.0f, 0.05f, 10, randomness, fadeOut);
		std::vector<Vector3> offsets;
		for (int frame = 0; frame < 10; ++frame) {
			// Ten frames make up the full second, so a shake has run its course before the next
			// call starts another on the same object.
			m_Loop.Step(1);
			offsets.push_back(m_Cube.localScale() - Vector3{2, 2, 2});
		}
		return offsets;
	};
	// Ten shakes a second at frames of 0.1 s: each frame lands on one shake's full swing.
	const std::vector<Vector3> straight = shake(0.0f, true);
	EXPECT_NEAR(straight[0].magnitude(), 0.05f, TOLERANCE);
	// Without randomness every swing goes back the way the one before came, a ninth smaller each time.
	ExpectNear(straight[1], straight[0] * (-8.0f / 9.0f), TOLERANCE);
	// The ninth offset has index 8 and a fade of 1 - 8/9, the smallest before the closing zero.
	EXPECT_NEAR(straight[8].magnitude(), 0.05f / 9.0f, TOLERANCE);
	ExpectNear(straight[9], Vector3::zero, TOLERANCE);

	const std::vector<Vector3> turned = shake(90.0f, false);
	// The last entry is left out, since the shake ends on a zero offset even without fading.
	for (std::size_t i = 0; i + 1 < turned.size(); ++i) {
		SCOPED_TRACE(i);
		EXPECT_NEAR(turned[i].magnitude(), 0.05f, TOLERANCE) << "no fading";
	}
	EXPECT_NE(turned[1], turned[0] * -1.0f) << "turned off the straight way back";
	ExpectNear(m_Cube.localScale(), {2, 2, 2}, TOLERANCE);
	// Exact equality is meant: the same seed leads through the same draws and the same arithmetic.
	EXPECT_EQ(shake(90.0f, false), turned) << "the same seed shakes the same way";
}

TEST_F(SceneTweens, LocalJumpsHopAlongTheParentsUpAndLeaveTheWorldOutOfIt) {
	// A parent turned on its side and moved: the hop runs along its up, which is the world's -X.
	Transform& parent = SceneObject::Create("Parent").transform();
	parent.SetPosition({100, 0, 0});
	parent.SetRotation(Quaternion::Euler(0, 0, 90));
	m_Cube.SetParent(&parent, false);
	m_Cube.SetLocalPosition({0, 0, 8});
	Tweens::LocalJump(m_Cube, {0, 0, 0}, 3.0f, 1, 0.4f).SetEase(Ease::Linear);
	m_Loop.Step(1);
	// A quarter of the way the line has gone from z = 8 to 6, and the lift is 3 * 4 * 0.25 * 0.75
	// = 2.25 on the local Y.
	ExpectNear(m_Cube.localPosition(), {0, 2.25f, 6}, TOLERANCE);
	// The same point seen from the world: the parent's offset of 100 less the lift, with z
	// unchanged by a turn about Z.
	ExpectNear(m_Cube.position(), {100 - 2.25f, 0, 6}, TOLERANCE);
	m_Loop.Step(3);
	ExpectNear(m_Cube.localPosition(), {0, 0, 0}, TOLERANCE);
	ExpectNear(m_Cube.position(), {100, 0, 0}, TOLERANCE);
}

TEST_F(SceneTweens, PathsPassThroughTheirWaypoints) {
	// The path starts at the cube's own position, the origin, so it has two legs of length 10 and
	// each takes 0.2 s. One frame is half of the first leg.
	Tweens::Path(m_Cube, {{10, 0, 0}, {10, 10, 0}}, 0.4f).SetEase(Ease::Linear);
	m_Loop.Step(1);
	ExpectNear(m_Cube.position(), {5, 0, 0}, TOLERANCE);
	m_Loop.Step(1);
	ExpectNear(m_Cube.position(), {10, 0, 0}, TOLERANCE);
	m_Loop.Step(2);
	ExpectNear(m_Cube.position(), {10, 10, 0}, TOLERANCE);
}

TEST_F(SceneTweens, UiTweensMoveAnchorsAndFadeColoursGroupsAndFills) {
	Screen::Device().SetSize(1080, 1920);
	Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
	SceneObject& panel = SceneObject::Create("Panel");
	RectTransform& rect = panel.AddComponent<RectTransform>();
	rect.SetParent(&canvas.transform(), false);
	Image& image = panel.AddComponent<Image>();
	UIGroup& group = panel.AddComponent<UIGroup>();
	image.SetColor({1, 0, 0, 1});
	image.SetFillAmount(0.0f);
	Tweens::AnchorMove(rect, {101, -40}, 0.4f, true).SetEase(Ease::Linear);
	Tweens::Color(image, {0, 0, 1, 0.5f}, 0.4f).SetEase(Ease::Linear);
	Tweens::FillAmount(image, 1.0f, 0.4f).SetEase(Ease::Linear);
	Tweens::Fade(group, 0.0f, 0.4f).SetEase(Ease::Linear);
	// Four tweens run on one panel, on three different components, and each should stand at its
	// own middle: the alpha goes from 1 to 0.5 and so reads 0.75.
	m_Loop.Step(2);
	// 50.5 snaps away from zero.
	EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 51);
	EXPECT_FLOAT_EQ(rect.anchoredPosition().y, -20);
	EXPECT_NEAR(image.color().r, 0.5f, 1e-5f);
	EXPECT_NEAR(image.color().a, 0.75f, 1e-5f);
	EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-5f);
	EXPECT_NEAR(group.alpha(), 0.5f, 1e-5f);
	// Starts while the colour tween is still heading for an alpha of 0.5. Both run for the last
	// two frames, so an alpha of 0 at the end shows that the fade's write came last, and a blue of
	// 1 that it left the other channels alone.
	Tweens::Fade(image, 0.0f, 0.2f).SetEase(Ease::Linear);
	m_Loop.Step(2);
	EXPECT_NEAR(image.color().a, 0.0f, 1e-5f);
	EXPECT_NEAR(image.color().b, 1.0f, 1e-5f);
}
TEST_F(SceneTweens, SpriteAndMaterialColoursBlendAndEndWithTheirTargets) {
	SpriteRenderer& sprite = m_Cube.sceneObject().AddComponent<SpriteRenderer>();
	sprite.SetColor({1, 0, 0, 1});
	std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("Unlit/Color"));
	material->SetColor({0, 0, 0, 1});
	// Copied before any tween starts, so it has the same colour as the first material but is a
	// target of its own.
	const std::shared_ptr<Material> other = std::make_shared<Material>(*material);
	Tweens::Color(sprite, {0, 1, 0, 0.5f}, 0.4f).SetEase(Ease::Linear);
	Tweens::Color(material, {1, 1, 1, 0}, 0.4f).SetEase(Ease::Linear);
	m_Loop.Step(2);
	EXPECT_NEAR(sprite.color().r, 0.5f, 1e-5f);
	EXPECT_NEAR(sprite.color().g, 0.5f, 1e-5f);
	EXPECT_NEAR(sprite.color().a, 0.75f, 1e-5f);
	EXPECT_NEAR(material->color().r, 0.5f, 1e-5f);
	EXPECT_NEAR(material->color().a, 0.5f, 1e-5f);
	// The same overlap as with the image: the fade decides the alpha while the colour tween brings
	// green to 1.
	Tweens::Fade(sprite, 0.0f, 0.2f).SetEase(Ease::Linear);
	m_Loop.Step(2);
	EXPECT_NEAR(sprite.color().a, 0.0f, 1e-5f);
	EXPECT_NEAR(sprite.color().g, 1.0f, 1e-5f);

	// A copy is its own material: killing one leaves the other's tween running.
	const Tween again = Tweens::Color(material, {0, 0, 0, 1}, 0.4f);
	const Tween kept = Tweens::Color(other, {1, 1, 1, 1}, 0.4f);
	EXPECT_EQ(Tweens::Kill(*material), 1);
	EXPECT_FALSE(again.IsActive());
	EXPECT_TRUE(kept.IsActive());
	const Tween orphan = Tweens::Color(material, {0, 0, 0, 1}, 0.4f);
	// This was the last shared pointer to the material, as its tweens hold it only weakly.
	material.reset();
	// One frame is far less than the tween's 0.4 s, so it ended because its target was gone and
	// not because its time was up.
	m_Loop.Step();
	EXPECT_FALSE(orphan.IsActive());
	EXPECT_TRUE(kept.IsActive());
}
} // namespace
} // namespace Engine

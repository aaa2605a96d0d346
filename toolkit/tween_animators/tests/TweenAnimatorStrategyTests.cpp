/*
 * Checks failed builds, colours, fills, gradients, rotations, UI movement, start and stop
 * triggers, and copies of animators. A test sets up its objects, lets scene.Add activate them with
 * their settings, then steps the loop and reads the result. Activation already runs the automatic
 * start, so build errors and applied start values are checked right after Add, before any frame.
 * Animators in one scene share its clock, so the progress of one added later counts from its own
 * Add.
 */
#include "TweenAnimatorTestScene.h"

#include "engine/core/ApplicationLifecycle.h"
#include "engine/core/NamedMessages.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

#include <stdexcept>

namespace Tarvo::TweenAnimators::Testing {
namespace {
using Engine::LogType;
using Engine::SceneObject;
using Settings = TweenAnimatorSettings;

void ExpectColor(const Engine::Color& actual, const Engine::Color& expected) {
	EXPECT_NEAR(actual.r, expected.r, 1e-3f);
	EXPECT_NEAR(actual.g, expected.g, 1e-3f);
	EXPECT_NEAR(actual.b, expected.b, 1e-3f);
	EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}
} // namespace

// A failed build reaches the log as an exception and does not pass out of Add, so the test can go
// on to check that the animator is idle and the target unmoved.
TEST(TweenAnimatorErrors, AMissingTargetEndsTheBuildWithItsText) {
	const struct Case {
		const char* Name;
		TweenAnimatorType Type;
		// Adds a UI group, which a colour animation accepts but fill and gradient do not. For a
		// gradient, the group also changes the error text from that of an object with no target at
		// all.
		bool WithGroup;
		const char* Error;
	} cases[] = {
	    {"colour without a target", TweenAnimatorType::Color, false,
	     "[TweenAnimator] Could not find a color property on object Target"},
	    {"fill without an image", TweenAnimatorType::Fill, true,
	     "[TweenAnimator] Could not find an image component on object Target"},
	    {"gradient on a UI group", TweenAnimatorType::Gradient, true,
	     "[TweenAnimator] Could not find a gradient-applyable color property on object Target"},
	    {"gradient without any target", TweenAnimatorType::Gradient, false,
	     "[TweenAnimator] Could not find a color property on object Target"},
	    {"a type outside the seven", static_cast<TweenAnimatorType>(7), false, "out of the range"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		TweenAnimatorScene scene;
		SceneObject& target = SceneObject::Create("Target");
		if (c.WithGroup) {
			target.AddComponent<Engine::UIGroup>();
		}
		TweenAnimator& animator = scene.Add(target, [&c](Settings& s) { s.m_AnimationType = c.Type; });
		EXPECT_EQ(scene.Log.CountContaining(LogType::Exception, c.Error), 1);
		scene.Loop.Step(5);
		EXPECT_FALSE(animator.IsPlaying()) << "nothing animates";
		ExpectVector(target.transform().localPosition(), {0.0f, 0.0f, 0.0f});
	}
}

TEST(TweenAnimatorColours, AMaterialColourPropertyAtItsIndexAndAnIndexOutsideTheList) {
	TweenAnimatorScene scene;
	SceneObject& wagon = SceneObject::Create("Wagon");
	Engine::MeshRenderer& renderer = wagon.AddComponent<Engine::MeshRenderer>();
	const std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find("Unlit/Color");
	renderer.SetSharedMaterials(
	    {std::make_shared<Engine::Material>(shader), std::make_shared<Engine::Material>(shader)});
	// Both materials start black, so a colour written to the wrong index would show.
	for (const std::shared_ptr<Engine::Material>& material : renderer.materials()) {
		material->SetColor("_Color", Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
	}
	scene.Add(wagon, [](Settings& s) {
		s.m_AnimationType = TweenAnimatorType::Color;
		s.m_TargetColor = {0.0f, 1.0f, 0.0f, 1.0f};
		s.m_ColorMaterialID = 1;
		s.m_ColorProperty = "_Color";
	});
	scene.StepTo(0.25f);
	ExpectColor(renderer.materials()[1]->GetColor("_Color"), {0.0f, 0.5f, 0.0f, 1.0f});
	scene.StepTo(0.6f);
	ExpectColor(renderer.materials()[1]->GetColor("_Color"), {0.0f, 1.0f, 0.0f, 1.0f});
	ExpectColor(renderer.materials()[0]->GetColor("_Color"), {0.0f, 0.0f, 0.0f, 1.0f});

	// With a single material, index 3 lies outside the list. The exception is logged during Add,
	// so no frame is needed.
	SceneObject& caboose = SceneObject::Create("Caboose");
	caboose.AddComponent<Engine::MeshRenderer>().SetSharedMaterials({std::make_shared<Engine::Material>(shader)});
	scene.Add(caboose, [](Settings& s) {
		s.m_AnimationType = TweenAnimatorType::Color;
		s.m_ColorMaterialID = 3;
	});
	EXPECT_EQ(scene.Log.CountContaining(LogType::Exception, "outside the bounds"), 1);
}

TEST(TweenAnimatorColours, FillAndGradientFollowTheirSettings) {
	TweenAnimatorScene scene;
	SceneObject& bar = SceneObject::Create("Bar");
	Engine::Image& image = bar.AddComponent<Engine::Image>();
	// The bar starts full, so a fill of 0.2 right after Add proves that the start value was
	// applied.
	image.SetFillAmount(1.0f);
	scene.Add(bar, [](Settings& s) {
		s.m_AnimationType = TweenAnimatorType::Fill;
		s.m_SpecifyStartEndValues = true;
		s.m_StartFloat = 0.2f;
		// The amplitude is the end fill here, not a distance: half-way is 0.2 + (0.8 - 0.2) x 0.5
		// = 0.5, where a distance of 0.8 would give 0.6.
		s.m_Amplitude = 0.8f;
	});
	EXPECT_FLOAT_EQ(image.fillAmount(), 0.2f) << "the first play starts from the start fill";
	scene.StepTo(0.25f);
	EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-4f);

	SceneObject& sky = SceneObject::Create("Sky");
	Engine::Image& tint = sky.AddComponent<Engine::Image>();
	Engine::Gradient gradient;
	gradient.SetKeys({{Engine::Color(1, 0, 0, 1), 0.0f}, {Engine::Color(0, 0, 1, 1), 1.0f}}, {{1, 0}, {1, 1}});
	scene.Add(sky, [&gradient](Settings& s) {
		s.m_AnimationType = TweenAnimatorType::Gradient;
		s.m_TargetGradient = gradient;
		s.m_SpecifyStartEndValues = true; // no start values: the object is not reset to transparent black
	});
	ExpectColor(tint.color(), {1.0f, 1.0f, 1.0f, 1.0f});
	// The sky was added at 0.25 s, so at 0.5 s its tween is half done, midway between red and
	// blue.
	scene.StepTo(0.5f);
	ExpectColor(tint.color(), {0.5f, 0.0f, 0.5f, 1.0f});
}

TEST(TweenAnimatorTransforms, RotationsAndUIRectanglesMoveAsTheirSettingsSay) {
	TweenAnimatorScene scene;
	SceneObject& needle = SceneObject::Create("Needle");
	scene.Add(needle, [](Settings& s) {
		s.m_AnimationType = TweenAnimatorType::Rotate;
		s.m_Axis = {0.0f, 0.0f, 1.0f};
		s.m_Amplitude = 90.0f;
	});
	SceneObject& wheel = SceneObject::Create("Wheel");
	scene.Add(wheel, [](Settings& s) {
		s.m_AnimationType = TweenAnimatorType::Rotate;
		s.m_SpaceType = TweenAnimatorSpace::Global;
		s.m_SpecifyStartEndValues = true;
		s.m_StartVector = {0.0f, 90.0f, 0.0f};
		// The axis holds the end angles in this mode: the wheel turns from 90 to 180 degrees, not
		// by 180 from its start.
		s.m_Axis = {0.0f, 180.0f, 0.0f};
	});
	EXPECT_LT(Engine::Quaternion::Angle(wheel.transform().rotation(), Engine::Quaternion::Euler({0, 90, 0})), 0.01f);
	SceneObject& panel = SceneObject::Create("Panel");
	Engine::RectTransform& rect = panel.AddComponent<Engine::RectTransform>();
	rect.SetAnchoredPosition({10.0f, 20.0f});
	scene.Add(panel, [](Settings& s) {
		// A UI rectangle moves by its anchored position even in global space, so x goes from 10 to
		// 10 + 100 x 1 = 110 while y stays at 20.
		s.m_SpaceType = TweenAnimatorSpace::Global;
		s.m_Axis = {100.0f, 0.0f, 5.0f};
	});
	scene.StepTo(0.6f);
	EXPECT_LT(Engine::Quaternion::Angle(needle.transform().localRotation(), Engine::Quaternion::Euler({0, 0, 90})),
	          0.01f);
	EXPECT_LT(Engine::Quaternion::Angle(wheel.transform().rotation(), Engine::Quaternion::Euler({0, 180, 0})), 0.01f);
	EXPECT_NEAR(rect.anchoredPosition().x, 110.0f, 1e-3f);
	EXPECT_NEAR(rect.anchoredPosition().y, 20.0f, 1e-3f);
}

TEST(TweenAnimatorMoments, MessagesEnablingAndQuittingStartAndStopIt) {
	TweenAnimatorScene scene;
	SceneObject& screen = SceneObject::Create("Screen");
	SceneObject& title = SceneObject::Create("Title");
	title.transform().SetParent(&screen.transform());
	TweenAnimator& shown = scene.Add(title, [](Settings& s) {
		s.m_AutoStart = TweenAnimatorStartBehaviour::OnShow;
		s.m_AutoStop = TweenAnimatorStopBehaviour::OnHide;
		// Endless, so the play cannot run out by itself and only the message ends it. The messages
		// are broadcast on the parent and must reach this child.
		s.m_LoopCount = -1;
	});
	scene.Loop.Step(2);
	EXPECT_FALSE(shown.IsPlaying());
	Engine::NamedMessages::Broadcast(screen, "OnShow");
	EXPECT_TRUE(shown.IsPlaying());
	Engine::NamedMessages::Broadcast(screen, "OnHide");
	EXPECT_FALSE(shown.IsPlaying());

	SceneObject& spinner = SceneObject::Create("Spinner");
	TweenAnimator& enabled = scene.Add(spinner, [](Settings& s) {
		s.m_AutoStart = TweenAnimatorStartBehaviour::OnEnabled;
		s.m_AutoStop = TweenAnimatorStopBehaviour::OnDisabled;
		s.m_LoopCount = -1;
		s.m_ResetValueOnKill = true;
	});
	EXPECT_TRUE(enabled.IsPlaying());
	scene.Loop.Step(3);
	// Disabling stops the sequence, and the reset on kill takes the spinner back to the origin
	// within the call.
	enabled.SetEnabled(false);
	EXPECT_FALSE(enabled.IsPlaying());
	ExpectVector(spinner.transform().localPosition(), {0.0f, 0.0f, 0.0f});
	enabled.SetEnabled(true);
	scene.Loop.Step(3);
	// After the quit notice, Stop no longer resets. The three frames since re-enabling moved the
	// spinner by 0.15 / 0.5 = 0.3, and it stays there although reset on kill is set.
	Engine::ApplicationLifecycle::NotifyQuit();
	enabled.Stop();
	ExpectVector(spinner.transform().localPosition(), {0.3f, 0.3f, 0.3f});
	EXPECT_EQ(scene.Log.CountContaining(LogType::Exception, ""), 0);
}
} // namespace Tarvo::TweenAnimators::Testing

namespace Tarvo::TweenAnimators::Testing {
TEST(TweenAnimatorCopies, KeepTheAuthoredSettingsAndStartAfresh) {
	TweenAnimatorScene scene;
	SceneObject& original = SceneObject::Create("Original");
	TweenAnimator& animator = scene.Add(original, [](TweenAnimatorSettings& s) {
		s.m_TweenName = "Bob";
		s.m_LoopCount = -1;
		s.m_Axis = {0.0f, 2.0f, 0.0f};
	});
	// Three frames bring y to 2 x 0.3 = 0.6, so the copy is taken from an object paused in
	// mid-move.
	scene.Loop.Step(3);
	animator.Pause();
	SceneObject& copy = Engine::Object::Instantiate(original);
	TweenAnimator* copied = copy.GetComponent<TweenAnimator>();
	ASSERT_NE(copied, nullptr);
	EXPECT_EQ(copied->TweenName(), "Bob");
	EXPECT_FALSE(copied->Paused());
	EXPECT_TRUE(copied->IsPlaying()) << "created anew, it builds its own sequence";
	EXPECT_TRUE(animator.Paused());
	// The copy's start is read, not assumed. Six frames are 0.3 s, or 0.6 of a loop, so y rises by
	// 2 x 0.6 = 1.2 and the first loop has not ended yet.
	const Engine::Vector3 from = copy.transform().localPosition();
	scene.Loop.Step(6);
	ExpectVector(copy.transform().localPosition(), from + Engine::Vector3{0.0f, 1.2f, 0.0f});
}
} // namespace Tarvo::TweenAnimators::Testing

/*
 * Checks a screen flash and a timed material swap by stepping 0.1 s a frame and reading the
 * canvas, the image colour or the renderer's materials. The flash tests cover one effect driven
 * directly and the global call, which finds or makes its own. The material tests share a fixture
 * whose renderer starts with plain materials, so each swap and reset can be told apart.
 */
#include "toolkit/widgets/FlashEffect.h"
#include "toolkit/widgets/MaterialSwitcher.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Tarvo::Widgets {
namespace {
using Engine::SceneObject;

// The canvas and image are added before the effect, so they are there when it wakes.
SceneObject& MakeFlash(const std::string& name) {
	SceneObject& object = SceneObject::Create(name);
	object.AddComponent<Engine::Canvas>();
	object.AddComponent<Engine::Image>();
	object.AddComponent<FlashEffect>();
	return object;
}

TEST(Flash, ShowsFromTheNextFrameFollowsItsCurveAndEndsOff) {
	Engine::Testing::TestLoop loop{0.1f};
	loop.Step();
	SceneObject& object = MakeFlash("Flash");
	FlashEffect& flash = *object.GetComponent<FlashEffect>();
	Engine::Canvas& canvas = *object.GetComponent<Engine::Canvas>();
	const Engine::Image& image = *object.GetComponent<Engine::Image>();
	EXPECT_FALSE(canvas.enabled());
	const Engine::AnimationCurve rise = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
	flash.Flash(0.4f, Engine::Color::red, &rise);
	EXPECT_FALSE(canvas.enabled()) << "not in the calling frame";
	loop.Step();
	EXPECT_TRUE(canvas.enabled());
	EXPECT_EQ(image.color().r, 1.0f);
	EXPECT_EQ(image.color().g, 0.0f);
	// The first step shows the flash at time 0, so two more reach 0.2 of 0.4 s. Half-way along a
	// curve from 0 to 0.5 is 0.25.
	loop.Step(2);
	EXPECT_NEAR(image.color().a, 0.25f, 1e-4f) << "half-way up the curve";
	// Runs past the end: the canvas goes off while the alpha stays at the curve's last value, 0.5.
	loop.Step(3);
	EXPECT_FALSE(canvas.enabled());
	EXPECT_NEAR(image.color().a, 0.5f, 1e-6f);

	flash.Flash(0.0f);
	loop.Step();
	EXPECT_FALSE(canvas.enabled()) << "no length: straight to the end";
	EXPECT_NEAR(image.color().a, 0.0f, 1e-6f);
}

TEST(Flash, GlobalFlashUsesTheScenesEffectOrMakesOneAndWarnsForTheDeprecatedForm) {
	Engine::Testing::TestLoop loop{0.1f};
	loop.Step();
	// Counts template use: it must stay 0 while the scene has an effect and become 1 once that is
	// gone.
	int made = 0;
	Engine::Templates::Register("FlashEffect", [&made]() -> SceneObject& {
		++made;
		return MakeFlash("FlashEffect");
	});
	SceneObject& existing = MakeFlash("In the scene");
	{
		Engine::Testing::LogCapture log;
		FlashEffect::StaticFlash(0.2f);
		EXPECT_EQ(
		    log.Count(Engine::LogType::Warning,
		              "[Flash] FlashEffect.StaticFlash method is deprecated, call FlashEffect.GlobalFlash instead"),
		    1);
	}
	loop.Step();
	EXPECT_EQ(made, 0);
	EXPECT_TRUE(existing.GetComponent<Engine::Canvas>()->enabled());
	// Destroyed at once, not at the end of the frame, so the next call can no longer find it.
	Engine::Object::DestroyImmediate(&existing);
	FlashEffect::GlobalFlash(0.2f);
	EXPECT_EQ(made, 1);
}

// Needs a start without a registered "FlashEffect" template, so that the call finds no effect and
// cannot make one.
TEST(Flash, WithoutItsTemplateAGlobalFlashLogsOneError) {
	Engine::Testing::TestLoop loop;
	Engine::Testing::LogCapture log;
	FlashEffect::GlobalFlash(0.2f);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[Flash]"), 1);
}

class MaterialSwitch : public ::testing::Test {
protected:
	MaterialSwitch() {
		m_Loop.Step();
		// Two slots are filled so that a swap which changes only the first fails the check in
		// Shows.
		m_Renderer.SetSharedMaterials({m_Plain, m_Plain});
		SceneObject& object = SceneObject::Create("Switcher");
		object.SetActive(false);
		m_Switcher = &object.AddComponent<MaterialSwitcher>();
		m_Switcher->m_Renderers = {&m_Renderer};
		object.SetActive(true);
	}
	// Pointers are compared, so another material with equal settings does not count as a match.
	[[nodiscard]] bool Shows(const std::shared_ptr<Engine::Material>& material) const {
		return m_Renderer.sharedMaterials() == std::vector<std::shared_ptr<Engine::Material>>{material, material};
	}
	static std::shared_ptr<Engine::Material> Make() {
		return std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
	}

	Engine::Testing::TestLoop m_Loop{0.1f};
	std::shared_ptr<Engine::Material> m_Plain = Make();
	std::shared_ptr<Engine::Material> m_Hit = Make();
	std::shared_ptr<Engine::Material> m_Other = Make();
	Engine::MeshRenderer& m_Renderer = SceneObject::Create("Wagon").AddComponent<Engine::MeshRenderer>();
	MaterialSwitcher* m_Switcher = nullptr;
};

// The pause of 1 s follows the delay of 0.5 s: the switch is refused at 0.6 s and passes at 1.6 s.
// The time scale is 0 throughout, so a wait on game time would never end.
TEST_F(MaterialSwitch, TheSwapLastsItsRealTimeDelayAndRefusesUnforcedSwitchesThroughTheRetriggerPause) {
	Engine::Time::SetTimeScale(0.0f);
	m_Switcher->Switch(m_Hit, 0.5f, 1.0f, false);
	m_Loop.Step(4);
	EXPECT_TRUE(Shows(m_Hit)) << "0.4 s of real time";
	m_Loop.Step(2);
	EXPECT_TRUE(Shows(m_Plain)) << "reset after 0.5 s though the game is paused";
	m_Switcher->Switch(m_Other, std::nullopt, std::nullopt, false);
	EXPECT_TRUE(Shows(m_Plain)) << "refused during the retrigger pause";
	m_Loop.Step(10);
	m_Switcher->Switch(m_Other, std::nullopt, std::nullopt, false);
	EXPECT_TRUE(Shows(m_Other)) << "passes after 1.5 s";

	m_Switcher->Switch(m_Hit, 0.5f, 1.0f, false);
	m_Loop.Step();
	m_Switcher->Switch(m_Other, std::nullopt, std::nullopt, true);
	EXPECT_TRUE(Shows(m_Other)) << "forced";
	// Two seconds is well past the 0.5 s at which the replaced switch would have reset the
	// materials.
	m_Loop.Step(20);
	EXPECT_TRUE(Shows(m_Other)) << "the pending reset was cancelled";
	// The time scale is global, so it is restored for later tests.
	Engine::Time::SetTimeScale(1.0f);
}

// The reset must give back the plain material from before the first switch, not m_Hit, which the
// second switch replaced.
TEST_F(MaterialSwitch, ASecondSwitchReplacesTheFirstAndAResetGivesBackWhatWasSeenFirst) {
	MaterialSwitcherParameters parameters;
	parameters.Material = m_Hit;
	m_Switcher->Switch(parameters);
	m_Switcher->Switch(m_Other, std::nullopt, std::nullopt, false);
	EXPECT_TRUE(Shows(m_Other));
	m_Switcher->ResetMaterials();
	EXPECT_TRUE(Shows(m_Plain));
}
} // namespace
} // namespace Tarvo::Widgets

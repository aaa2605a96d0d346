/*
 * Checks how an Animator stores its parameters: defaults and writes, warnings for wrong names, and
 * independence of copies. Each test creates a TestLoop before any scene object, then takes an
 * animator from MakeAnimator, whose defaults the expected values rely on.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace {
using Engine::AnimatorControllerParameterType;
using Type = Engine::AnimatorControllerParameterType;

// One parameter of each type. Speed's default 0.5 is the third field; Lane's default 2 is the
// fourth, with the float field left at 0. Four parameters in all, which a later count depends on.
Engine::Animator& MakeAnimator() {
	Engine::SceneObject& body = Engine::SceneObject::Create("Body");
	Engine::Animator& animator = body.AddComponent<Engine::Animator>();
	animator.AddParameter({"Speed", Type::Float, 0.5f});
	animator.AddParameter({"Lane", Type::Int, 0.0f, 2});
	animator.AddParameter({"Falling", Type::Bool});
	animator.AddParameter({"Jump", Type::Trigger});
	return animator;
}
} // namespace

TEST(Animator, ParametersStartAtTheirDefaultsAndKeepWhatIsSet) {
	Engine::Testing::TestLoop loop;
	Engine::Animator& animator = MakeAnimator();
	EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
	EXPECT_EQ(animator.GetInteger("Lane"), 2);
	animator.SetFloat("Speed", 1.25f);
	animator.SetInteger("Lane", -1);
	animator.SetBool("Falling", true);
	animator.SetTrigger("Jump");
	EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.25f);
	EXPECT_EQ(animator.GetInteger("Lane"), -1);
	EXPECT_TRUE(animator.GetBool("Falling"));
	EXPECT_TRUE(animator.IsTriggerSet("Jump"));
	animator.ResetTrigger("Jump");
	EXPECT_FALSE(animator.IsTriggerSet("Jump"));
}

TEST(Animator, UnknownOrMistypedNamesWarnOncePerNameAndChangeNothing) {
	Engine::Testing::TestLoop loop;
	Engine::Animator& animator = MakeAnimator();
	const Engine::Testing::LogCapture capture;
	// The same wrong name three times must give one warning, so a mistake made every frame does
	// not flood the log.
	for (int frame = 0; frame < 3; ++frame) {
		animator.SetFloat("Sped", 3.0f);
	}
	animator.SetInteger("Speed", 7); // a float parameter, not an integer one
	EXPECT_EQ(capture.Count(Engine::LogType::Warning, "[Animator] Parameter 'Sped' does not exist."), 1);
	// A name of another type is reported like a missing one, and the float value stays untouched.
	EXPECT_EQ(capture.Count(Engine::LogType::Warning, "[Animator] Parameter 'Speed' does not exist."), 1);
	EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
	// The name alone decides: a Bool called Speed is refused beside the Float, and the count stays
	// at 4.
	animator.AddParameter({"Speed", Type::Bool});
	EXPECT_EQ(capture.Count(Engine::LogType::Warning, "[Animator] Parameter 'Speed' already exists."), 1);
	EXPECT_EQ(animator.parameterCount(), 4);
}

TEST(Animator, CopiesKeepParametersAndValues) {
	Engine::Testing::TestLoop loop;
	Engine::Animator& animator = MakeAnimator();
	// Differs from the default 0.5, so the copy shows that current values are carried over and not
	// reset.
	animator.SetFloat("Speed", 2.0f);
	Engine::SceneObject& copy = Engine::Object::Instantiate(animator.sceneObject());
	Engine::Animator* copied = copy.GetComponent<Engine::Animator>();
	ASSERT_NE(copied, nullptr);
	EXPECT_FLOAT_EQ(copied->GetFloat("Speed"), 2.0f);
	// Writing to the copy must leave the source at 2.0, which shows that they share no storage.
	copied->SetFloat("Speed", 4.0f);
	EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.0f);
}

/*
 * Checks that blendable tweens on one object add their changes instead of overwriting each other.
 * Each test starts its tweens before stepping the loop, so they share the same starting value and
 * advance in the same frames. Colours are compared half-way and after the end, local turns only
 * after the end.
 */
#include "engine/scene_tweens/BlendableTweens.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {
void ExpectColor(const Color& actual, const Color& expected) {
	EXPECT_NEAR(actual.r, expected.r, 1e-4f);
	EXPECT_NEAR(actual.g, expected.g, 1e-4f);
	EXPECT_NEAR(actual.b, expected.b, 1e-4f);
	EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Frames of 0.1 s; linear tweens of 0.4 s made before the first frame are half-way after two frames.
class BlendableTweensTest : public ::testing::Test {
protected:
	Testing::TestLoop m_Loop{0.1f};
};
} // namespace

TEST_F(BlendableTweensTest, TwoColourTweensOnOneGraphicOrSpriteAddUp) {
	Image& image = SceneObject::Create("Image").AddComponent<Image>();
	SpriteRenderer& sprite = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
	image.SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
	sprite.SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
	// Both tweens are made while the image is black, so their changes are +1 red and +1 blue; half
	// of each gives (0.5, 0, 0.5).
	BlendableTweens::Color(image, Color(1.0f, 0.0f, 0.0f, 1.0f), 0.4f).SetEase(Ease::Linear);
	BlendableTweens::Color(image, Color(0.0f, 0.0f, 1.0f, 1.0f), 0.4f).SetEase(Ease::Linear);
	// The alpha starts at 1 and its change is -1, which shows that falling channels blend too.
	BlendableTweens::Color(sprite, Color(0.0f, 1.0f, 0.0f, 0.0f), 0.4f).SetEase(Ease::Linear);
	m_Loop.Step(2);
	ExpectColor(image.color(), Color(0.5f, 0.0f, 0.5f, 1.0f));
	ExpectColor(sprite.color(), Color(0.0f, 0.5f, 0.0f, 0.5f));
	m_Loop.Step(3);
	ExpectColor(image.color(), Color(1.0f, 0.0f, 1.0f, 1.0f));
	ExpectColor(sprite.color(), Color(0.0f, 1.0f, 0.0f, 0.0f));
}

TEST_F(BlendableTweensTest, LocalTurnsAddUpAboutTheParentsAxes) {
	Transform& parent = SceneObject::Create("Parent").transform();
	Transform& child = SceneObject::Create("Child").transform();
	child.SetParent(&parent);
	// Tilting the parent makes its Y axis differ from the world's, so a turn about the wrong axes
	// would fail the world rotation check below.
	parent.SetRotation(Quaternion::Euler({90.0f, 0.0f, 0.0f}));
	BlendableTweens::LocalRotateBy(child, {0.0f, 30.0f, 0.0f}, 0.4f).SetEase(Ease::Linear);
	BlendableTweens::LocalRotateBy(child, {0.0f, 60.0f, 0.0f}, 0.4f).SetEase(Ease::Linear);
	// Two frames more than the tweens need, so both have reached their full 30 and 60 degrees.
	m_Loop.Step(6);
	EXPECT_LT(Quaternion::Angle(child.localRotation(), Quaternion::Euler({0.0f, 90.0f, 0.0f})), 0.01f);
	EXPECT_LT(Quaternion::Angle(child.rotation(),
	                            Quaternion::Euler({90.0f, 0.0f, 0.0f}) * Quaternion::Euler({0.0f, 90.0f, 0.0f})),
	          0.01f);
}
} // namespace Engine

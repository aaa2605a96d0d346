/*
 * Checks that the quick accessors change one coordinate or colour channel and leave the others as
 * they were. The fixture places a child under a moved and doubled parent, so world and local
 * values differ and a mix-up between the two would show. Accessors are built from the fixture's
 * objects or from added components, and results are read back from the engine object rather than
 * only from the accessor. The last test covers targets that no longer exist.
 */
#include "foundations/quick_access/QuickAccess.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing/VectorExpectations.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Tarvo::QuickAccess {
namespace {
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using Engine::Testing::ExpectNear;

// Compares channel by channel within a few float steps, so a failure tells which channel is off.
void ExpectColor(const Engine::Color& actual, const Engine::Color& expected) {
	EXPECT_FLOAT_EQ(actual.r, expected.r);
	EXPECT_FLOAT_EQ(actual.g, expected.g);
	EXPECT_FLOAT_EQ(actual.b, expected.b);
	EXPECT_FLOAT_EQ(actual.a, expected.a);
}

class QuickAccessTest : public ::testing::Test {
protected:
	// The members below are initialised before this body runs, so both objects exist here. The
	// child's world position starts at (10 + 2 * 1, 2 * 2, 2 * 3) = (12, 4, 6).
	QuickAccessTest() {
		m_Parent.SetPosition({10, 0, 0});
		m_Parent.SetLocalScale({2, 2, 2});
		m_Child.SetParent(&m_Parent, false);
		m_Child.SetLocalPosition({1, 2, 3});
		m_Child.SetLocalScale({4, 5, 6});
	}
	// Declared first so that it is constructed before the scene objects are created; members
	// initialise in declaration order.
	Engine::Testing::TestLoop m_Loop;
	Transform& m_Parent = SceneObject::Create("Parent").transform();
	Transform& m_Child = SceneObject::Create("Child").transform();
};

TEST_F(QuickAccessTest, EachCoordinateSetKeepsTheOthers) {
	QuickTransformLocalPosition local = QuickAccess::localPosition(m_Child);
	local.SetX(5);
	ExpectNear(m_Child.localPosition(), {5, 2, 3});

	// World (10 + 2 * 5, 2 * 2, 2 * 3) = (20, 4, 6); replacing y with 7 gives local y 3.5.
	QuickTransformPosition world = QuickAccess::position(m_Child.sceneObject());
	EXPECT_FLOAT_EQ(world.x(), 20.0f);
	world.SetY(7);
	ExpectNear(m_Child.position(), {20, 7, 6});
	ExpectNear(m_Child.localPosition(), {5, 3.5f, 3});

	QuickTransformLocalScale scale = QuickAccess::localScale(m_Child);
	scale.SetZ(9);
	ExpectNear(m_Child.localScale(), {4, 5, 9});
}

TEST_F(QuickAccessTest, RotationsAreRebuiltFromTheirEulerAngles) {
	m_Parent.SetRotation(Engine::Quaternion::Euler(0, 90, 0));
	QuickTransformLocalRotation local = QuickAccess::localRotation(m_Child);
	// The parent's yaw of 90 adds to this local 30, which gives the world yaw of 120 read below.
	local.SetY(30);
	ExpectNear(m_Child.localEulerAngles(), {0, 30, 0});
	QuickTransformRotation world = QuickAccess::rotation(m_Child);
	EXPECT_NEAR(world.y(), 120.0f, 1e-3f);
	// The write goes through the world rotation; taking off the parent's yaw of 90 leaves local
	// yaw 30 and the new roll of 45.
	world.SetZ(45);
	ExpectNear(m_Child.eulerAngles(), {0, 120, 45});
	ExpectNear(m_Child.localEulerAngles(), {0, 30, 45});

	// A pitch of 190 degrees is the same rotation as a pitch of -10 with yaw and roll turned half way round.
	QuickTransformLocalRotation other = QuickAccess::localRotation(m_Parent);
	// The yaw of 90 set at the start is cleared first, so the pitch below is applied to a zero
	// rotation.
	other.SetY(0);
	other.SetX(190);
	ExpectNear(m_Parent.localEulerAngles(), {350, 180, 180});
}

TEST_F(QuickAccessTest, ColourChannelsAreSetOneByOne) {
	Engine::Image& image = m_Child.sceneObject().AddComponent<Engine::Image>();
	image.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
	QuickImageColor imageColor = QuickAccess::color(image);
	imageColor.SetR(0.9f);
	ExpectColor(image.color(), {0.9f, 0.2f, 0.3f, 0.4f});
	EXPECT_FLOAT_EQ(imageColor.b(), 0.3f);

	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Color"));
	material->SetColor("_Tint", {0.5f, 0.6f, 0.7f, 0.8f});
	QuickMaterialColor tint = QuickAccess::color(material, "_Tint");
	tint.SetA(0.25f);
	tint.SetG(1.0f);
	ExpectColor(material->GetColor("_Tint"), {0.5f, 1.0f, 0.7f, 0.25f});
	// The named property is separate from the material's main colour, which must stay white.
	ExpectColor(material->color(), Engine::Color::white);

	Engine::SpriteRenderer& sprite = m_Parent.sceneObject().AddComponent<Engine::SpriteRenderer>();
	QuickSpriteRendererColor spriteColor = QuickAccess::color(sprite);
	spriteColor.SetG(0.5f);
	// The sprite's colour was never set here, so the three remaining ones come from its white
	// default.
	ExpectColor(sprite.color(), {1.0f, 0.5f, 1.0f, 1.0f});
}

TEST_F(QuickAccessTest, AnchoredPositionNeedsAUiRectangle) {
	Engine::RectTransform& rect = SceneObject::Create("Panel").AddComponent<Engine::RectTransform>();
	rect.SetAnchoredPosition({3, 4});
	std::optional<QuickTransformAnchoredPosition> anchored = QuickAccess::anchoredPosition(rect);
	ASSERT_TRUE(anchored.has_value());
	anchored->SetX(-8);
	EXPECT_FLOAT_EQ(rect.anchoredPosition().x, -8.0f);
	EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 4.0f);

	// Capturing starts after the successful call, so the single warning belongs to the child,
	// which has no RectTransform.
	Engine::Testing::LogCapture log;
	EXPECT_FALSE(QuickAccess::anchoredPosition(m_Child).has_value());
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[QuickAccess] Child has no UI rectangle"), 1);
}

TEST_F(QuickAccessTest, AccessorsOfDestroyedTargetsReadZeroAndChangeNothing) {
	// Both accessors must be made while their targets exist; after the destruction only the
	// accessors are used, not the references.
	QuickTransformLocalPosition local = QuickAccess::localPosition(m_Child);
	Engine::Image& image = m_Parent.sceneObject().AddComponent<Engine::Image>();
	QuickImageColor color = QuickAccess::color(image);
	Engine::Object::DestroyImmediate(&m_Child.sceneObject());
	Engine::Object::DestroyImmediate(&m_Parent.sceneObject());
	local.SetX(5);
	EXPECT_EQ(local.x(), 0.0f);
	color.SetR(1.0f);
	EXPECT_EQ(color.r(), 0.0f);
	// A null material follows the same rule as a destroyed component: the write is dropped and the
	// channel reads 0.
	QuickMaterialColor none(nullptr, "_Color");
	none.SetB(1.0f);
	EXPECT_EQ(none.b(), 0.0f);
}
} // namespace
} // namespace Tarvo::QuickAccess

/*
 * Tests the pointer events of ButtonEventTrigger and the sinking of PerspectiveButton. The tests
 * call the pointer handlers directly and check the raised events or the moved parts; the loop is
 * stepped where a first frame or a removal has to take place.
 */
#include "game_template/ui_components/ButtonEventTrigger.h"
#include "game_template/ui_components/PerspectiveButton.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quennel::UI::WidgetsButton {
namespace {
using Engine::Vector2;

// The handlers get one shared, default event data object.
class ButtonTest : public ::testing::Test {
protected:
	Engine::Testing::TestLoop m_Loop;
	Engine::PointerEventData m_Pointer;
};

// The order of the raised names matters too: up comes before released.
TEST_F(ButtonTest, APressThatLeavesRaisesDownAndReleasedButNotUp) {
	auto& trigger = Engine::SceneObject::Create("Button").AddComponent<ButtonEventTrigger>();
	std::vector<std::string> raised;
	trigger.down.AddListener([&raised] { raised.emplace_back("down"); });
	trigger.up.AddListener([&raised] { raised.emplace_back("up"); });
	trigger.released.AddListener([&raised] { raised.emplace_back("released"); });

	trigger.OnPointerEnter(m_Pointer);
	trigger.OnPointerDown(m_Pointer);
	// Leaving clears the on flag, so the release that follows raises no up.
	trigger.OnPointerExit(m_Pointer);
	trigger.OnPointerUp(m_Pointer);
	EXPECT_EQ(raised, (std::vector<std::string>{"down", "released"}));

	raised.clear();
	// Entering again sets the flag that the exit cleared.
	trigger.OnPointerEnter(m_Pointer);
	trigger.OnPointerDown(m_Pointer);
	trigger.OnPointerUp(m_Pointer);
	EXPECT_EQ(raised, (std::vector<std::string>{"down", "up", "released"}));

	raised.clear();
	// The pointer is still over the element, so up would be recorded below had its listener
	// stayed.
	trigger.Clear();
	trigger.OnPointerDown(m_Pointer);
	trigger.OnPointerUp(m_Pointer);
	EXPECT_EQ(raised, (std::vector<std::string>{"released"}));
}

// The shadow's y distance of -6 becomes the height, as the parts are given a height of 0.
TEST_F(ButtonTest, AShadowBelowSinksTheBodyAndItsElementsByItsDistance) {
	Engine::SceneObject& root = Engine::SceneObject::Create("Button");
	// Inactive while it is built, so that Awake finds the parts already set.
	root.SetActive(false);
	auto& background = root.AddComponent<Engine::Image>();
	auto& shadow = root.AddComponent<Engine::Shadow>();
	shadow.SetEffectDistance(Vector2(4, -6));
	Engine::SceneObject& bodyObject = Engine::SceneObject::Create("Body");
	auto& body = bodyObject.AddComponent<Engine::RectTransform>();
	body.SetParent(&root.transform(), false);
	body.SetLocalPosition(Engine::Vector3(1, 2, 0));
	Engine::SceneObject& labelObject = Engine::SceneObject::Create("Label");
	auto& label = labelObject.AddComponent<Engine::RectTransform>();
	label.SetLocalPosition(Engine::Vector3(0, 10, 0));
	auto& button = root.AddComponent<PerspectiveButton>();
	// The empty braces leave out the shadow fill.
	button.SetParts({&body, &background, {}, &shadow, 0.0f, {&label}});
	root.SetActive(true);
	// The first frame runs Start, which records the resting positions that the press works from.
	m_Loop.Step();
	EXPECT_EQ(button.Height(), -6.0f);

	auto& trigger = *root.GetComponent<ButtonEventTrigger>();
	trigger.OnPointerDown(m_Pointer);
	EXPECT_FALSE(shadow.enabled());
	// Body 2 - 6 = -4 and label 10 - 6 = 4; x stays, as the shadow's x distance plays no part.
	EXPECT_EQ(body.localPosition(), Engine::Vector3(1, -4, 0));
	EXPECT_EQ(label.localPosition(), Engine::Vector3(0, 4, 0));
	// The pointer never entered, so up is not raised; released alone brings the parts back.
	trigger.OnPointerUp(m_Pointer);
	EXPECT_TRUE(shadow.enabled());
	EXPECT_EQ(body.localPosition(), Engine::Vector3(1, 2, 0));
	EXPECT_EQ(label.localPosition(), Engine::Vector3(0, 10, 0));
}

// The trigger outlives the button, and its listeners must cope with the button being gone.
TEST_F(ButtonTest, AButtonWithoutItsPartsRemovesItselfButStillGetsItsTrigger) {
	Engine::Testing::LogCapture log;
	Engine::SceneObject& root = Engine::SceneObject::Create("Broken");
	// The object is active, so Awake runs while the component is being added, before any parts
	// could be set.
	const Engine::Handle<PerspectiveButton> button(&root.AddComponent<PerspectiveButton>());
	ASSERT_NE(root.GetComponent<ButtonEventTrigger>(), nullptr);
	// All part handles are empty, so a press has nothing to move.
	root.GetComponent<ButtonEventTrigger>()->OnPointerDown(m_Pointer);
	// Lets the requested removal take effect.
	m_Loop.Step(2);
	EXPECT_FALSE(button);
	// The listener is still registered but finds its button handle empty.
	root.GetComponent<ButtonEventTrigger>()->OnPointerDown(m_Pointer);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[PerspectiveButton]"), 1);
}
} // namespace
} // namespace Quennel::UI::WidgetsButton

/*
 * Asks the event system which graphics lie under a screen point and compares their names,
 * front-most first. UiRaycast covers draw order, groups, switched-off parts and a second canvas.
 * UiRaycastAfterChanges raycasts once, applies a change from its parameter table and raycasts
 * again, so an answer left over from the first call would fail. Both build their images around the
 * screen centre (540, 960), where sibling order decides which one is in front.
 */
#include "UiFixture.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIGroup.h"

#include <ostream>
#include <vector>

namespace Engine::Testing {
namespace {
class UiRaycast : public UiFixture {
protected:
	// Back and Front overlap at the screen centre; Front is drawn later, so it is in front.
	UiRaycast()
	    : m_Back(Element("Back", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0}})),
	      m_Group(Element("Group", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0}})),
	      m_Front(Element("Front", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}}, &m_Group)) {
		// Group's own 10 x 10 image covers the centre too, and as a target it would show up in the
		// lists expected there.
		m_Group.GetComponent<Image>()->SetRaycastTarget(false);
	}

	std::vector<std::string> HitNames(const Vector2& point) const {
		std::vector<std::string> names;
		for (const Graphic* graphic : EventSystem::RaycastAll(point)) {
			names.push_back(graphic->sceneObject().name());
		}
		return names;
	}

	// Members are initialised in this order, which matters twice: Front needs m_Group as its
	// parent, and a sibling created later is drawn in front.
	RectTransform& m_Back;
	RectTransform& m_Group;
	RectTransform& m_Front;
};

TEST_F(UiRaycast, HitsFrontMostFirstAndOnlyInsideRectangles) {
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Front", "Back"}));
	// Inside Back (340..740) but outside Front (440..640).
	EXPECT_EQ(HitNames({700, 960}), (std::vector<std::string>{"Back"}));
	EXPECT_TRUE(HitNames({100, 100}).empty());
	// Front is its group's only child, so this call leaves the order as it was; moving Group
	// before Back is what puts Front behind.
	m_Front.SetAsFirstSibling();
	m_Group.SetAsFirstSibling();
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Back", "Front"}));
}

TEST_F(UiRaycast, UIGroupsBlockingNoRaycastsHideTheirSubtree) {
	UIGroup& group = m_Group.sceneObject().AddComponent<UIGroup>();
	group.SetBlocksRaycasts(false);
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Back"}));
	// A group that ignores its parents decides for itself again.
	UIGroup& inner = m_Front.sceneObject().AddComponent<UIGroup>();
	inner.SetIgnoreParentGroups(true);
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Front", "Back"}));
	// The outer group counts for Front again, so Front is hit below only because that group is
	// switched off.
	inner.SetIgnoreParentGroups(false);
	group.SetEnabled(false);
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Front", "Back"}));
	group.SetEnabled(true);
	group.SetBlocksRaycasts(true);
	// The inner group no longer ignores its parent, so the two alphas multiply: 0.5 * 0.5 = 0.25.
	group.SetAlpha(0.5f);
	inner.SetAlpha(0.5f);
	EXPECT_FLOAT_EQ(m_Front.GetComponent<Image>()->DrawColor().a, 0.25f);
}

TEST_F(UiRaycast, InactiveDisabledAndNonTargetGraphicsAreNotHit) {
	m_Front.GetComponent<Image>()->SetRaycastTarget(false);
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Back"}));
	m_Front.GetComponent<Image>()->SetRaycastTarget(true);
	// Front is a target again and goes missing only because its parent is inactive.
	m_Group.sceneObject().SetActive(false);
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Back"}));
	m_Back.GetComponent<Image>()->SetEnabled(false);
	EXPECT_TRUE(HitNames({540, 960}).empty());
}

TEST_F(UiRaycast, HigherSortingOrderCanvasesAreHitFirstAndScaleFactorsMapPixels) {
	Canvas& top = SceneObject::Create("Top").AddComponent<Canvas>();
	top.SetScaleFactor(2.0f);
	Element("Popup", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {10, 10}}, &top.transform());
	// The popup covers pixels 20..220 on both axes at scale 2.
	EXPECT_EQ(HitNames({210, 210}), (std::vector<std::string>{"Popup"}));
	EXPECT_TRUE(HitNames({230, 30}).empty());
	Element("Under", {{0, 0}, {0, 0}, {0, 0}, {400, 400}, {0, 0}});
	// No sorting order has been set yet, and Top, the canvas made later, is expected in front.
	// Under covers pixels 0..400 at scale 1, while Back starts at 340 and is missed.
	EXPECT_EQ(HitNames({210, 210}), (std::vector<std::string>{"Popup", "Under"}));
	m_Canvas->SetSortingOrder(1);
	EXPECT_EQ(HitNames({210, 210}), (std::vector<std::string>{"Under", "Popup"}));
}

std::vector<std::string> Names(const std::vector<Graphic*>& graphics) {
	std::vector<std::string> names;
	for (const Graphic* graphic : graphics) {
		names.push_back(graphic->sceneObject().name());
	}
	return names;
}

// Declared early because ChangeCase names the fixture in its function pointer, while the fixture
// is itself parameterised by ChangeCase.
class UiRaycastAfterChanges;
struct ChangeCase {
	const char* Name;
	// A plain function pointer, so the lambdas in the table can't capture and reach the elements
	// through test.
	void (*Change)(UiRaycastAfterChanges& test);
	std::vector<std::string> Hits;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in ChangeCase's namespace; a
// failure then prints the case's name.
void PrintTo(const ChangeCase& change, std::ostream* out) {
	*out << change.Name;
}

// Group is a 10 x 10 box at the centre, Item fills it through its anchors and Back lies under both. The pointer is
// 100 pixels right of the centre: inside Back only, until the change.
class UiRaycastAfterChanges : public UiFixture, public ::testing::WithParamInterface<ChangeCase> {
public:
	using UiFixture::Element;
	// These members and Element are public because the lambdas in the table are not part of the
	// class. m_Group must come before m_Item, which is created as its child.
	RectTransform& m_Back = Element("Back", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0}});
	RectTransform& m_Group = Element("Group", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0}});
	RectTransform& m_Item = Element("Item", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &m_Group);
	const Vector2 m_Pointer{640, 960};
};

TEST_P(UiRaycastAfterChanges, HitsFollowWhatChangedSinceTheLastRaycast) {
	// Ends the test if the starting picture is wrong, since the second check would then say
	// nothing about the change.
	ASSERT_EQ(Names(EventSystem::RaycastAll(m_Pointer)), (std::vector<std::string>{"Back"}));
	GetParam().Change(*this);
	EXPECT_EQ(Names(EventSystem::RaycastAll(m_Pointer)), GetParam().Hits);
}

// GoogleTest names can't hold spaces, so the last argument numbers the cases instead of using
// their Name. Reordering the table therefore renames the tests.
INSTANTIATE_TEST_SUITE_P(
    Changes, UiRaycastAfterChanges,
    ::testing::Values(
        ChangeCase{"nothing", [](UiRaycastAfterChanges&) {}, {"Back"}},
        ChangeCase{"the group grows under the pointer",
                   [](UiRaycastAfterChanges& test) {
	                   // Group now spans 390..690, which takes in 640. Only Group is set: Item has
	                   // to follow through its stretched anchors.
	                   test.m_Group.SetSizeDelta({300, 300});
                   },
                   {"Item", "Group", "Back"}},
        ChangeCase{"the group moves onto the pointer",
                   [](UiRaycastAfterChanges& test) {
	                   // Group's centre moves to x 640, so it spans 635..645 and carries Item
	                   // along.
	                   test.m_Group.SetAnchoredPosition({100, 0});
                   },
                   {"Item", "Group", "Back"}},
        ChangeCase{"a new element appears",
                   [](UiRaycastAfterChanges& test) {
	                   (void)test.Element("New", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 0}});
                   },
                   {"New", "Back"}},
        ChangeCase{"the item moves under a wide element",
                   [](UiRaycastAfterChanges& test) {
	                   RectTransform& wide =
	                       test.Element("Wide", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 0}});
	                   // Item keeps its stretched anchors and zero size delta, so it now fills
	                   // Wide (390..690). Group stays at 535..545, off the pointer.
	                   test.m_Item.SetParent(&wide, false);
                   },
                   {"Item", "Wide", "Back"}},
        ChangeCase{"the back is destroyed",
                   [](UiRaycastAfterChanges& test) { Object::DestroyImmediate(&test.m_Back.sceneObject()); },
                   {}}),
    [](const ::testing::TestParamInfo<ChangeCase>& param) { return "Case" + std::to_string(param.index); });
} // namespace
} // namespace Engine::Testing

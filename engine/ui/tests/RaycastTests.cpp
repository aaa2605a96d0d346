#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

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
		m_Group.GetComponent<Image>()->SetRaycastTarget(false);
	}

	std::vector<std::string> HitNames(const Vector2& point) const {
		std::vector<std::string> names;
		for (const Graphic* graphic : EventSystem::RaycastAll(point)) {
			names.push_back(graphic->gameObject().name());
		}
		return names;
	}

	RectTransform& m_Back;
	RectTransform& m_Group;
	RectTransform& m_Front;
};

TEST_F(UiRaycast, HitsFrontMostFirstAndOnlyInsideRectangles) {
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Front", "Back"}));
	// Inside Back (340..740) but outside Front (440..640).
	EXPECT_EQ(HitNames({700, 960}), (std::vector<std::string>{"Back"}));
	EXPECT_TRUE(HitNames({100, 100}).empty());
	m_Front.SetAsFirstSibling();
	m_Group.SetAsFirstSibling();
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Back", "Front"}));
}

TEST_F(UiRaycast, CanvasGroupsBlockingNoRaycastsHideTheirSubtree) {
	CanvasGroup& group = m_Group.gameObject().AddComponent<CanvasGroup>();
	group.SetBlocksRaycasts(false);
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Back"}));
	// A group that ignores its parents decides for itself again.
	CanvasGroup& inner = m_Front.gameObject().AddComponent<CanvasGroup>();
	inner.SetIgnoreParentGroups(true);
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Front", "Back"}));
	inner.SetIgnoreParentGroups(false);
	group.SetEnabled(false);
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Front", "Back"}));
	group.SetEnabled(true);
	group.SetBlocksRaycasts(true);
	group.SetAlpha(0.5f);
	inner.SetAlpha(0.5f);
	EXPECT_FLOAT_EQ(m_Front.GetComponent<Image>()->DrawColor().a, 0.25f);
}

TEST_F(UiRaycast, InactiveDisabledAndNonTargetGraphicsAreNotHit) {
	m_Front.GetComponent<Image>()->SetRaycastTarget(false);
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Back"}));
	m_Front.GetComponent<Image>()->SetRaycastTarget(true);
	m_Group.gameObject().SetActive(false);
	EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Back"}));
	m_Back.GetComponent<Image>()->SetEnabled(false);
	EXPECT_TRUE(HitNames({540, 960}).empty());
}

TEST_F(UiRaycast, HigherSortingOrderCanvasesAreHitFirstAndScaleFactorsMapPixels) {
	Canvas& top = GameObject::Create("Top").AddComponent<Canvas>();
	top.SetScaleFactor(2.0f);
	Element("Popup", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {10, 10}}, &top.transform());
	// The popup covers pixels 20..220 on both axes at scale 2.
	EXPECT_EQ(HitNames({210, 210}), (std::vector<std::string>{"Popup"}));
	EXPECT_TRUE(HitNames({230, 30}).empty());
	Element("Under", {{0, 0}, {0, 0}, {0, 0}, {400, 400}, {0, 0}});
	EXPECT_EQ(HitNames({210, 210}), (std::vector<std::string>{"Popup", "Under"}));
	m_Canvas->SetSortingOrder(1);
	EXPECT_EQ(HitNames({210, 210}), (std::vector<std::string>{"Under", "Popup"}));
}
}
}

/*
 * Checks that vertical, horizontal and grid groups place the same three images correctly inside
 * one list, and that a fitter resizes the list around them. The items differ in width and height,
 * so a mixed-up axis or order shows in the numbers. Each test adds its group to the list, lets a
 * loop step or an immediate rebuild do the layout, then compares world corners.
 */
#include "UiFixture.h"

#include "engine/ui/ContentFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::Testing {
namespace {
class UiLayout : public UiFixture {
protected:
	// A 300 x 400 list whose top-left corner is at (100, 1500) on the screen.
	UiLayout() : m_List(Element("List", {{0, 0}, {0, 0}, {0, 1}, {300, 400}, {100, 1500}})) {
		// Widths come out as 100, 120 and 140 beside these heights, and each item starts centred
		// in the list.
		const float heights[] = {50, 30, 20};
		for (int i = 0; i < 3; ++i) {
			m_Items.push_back(
			    &Element("Item" + std::to_string(i),
			             {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100 + 20.0f * i, heights[i]}, {0, 0}}, &m_List));
		}
	}

	RectTransform& m_List;
	std::vector<RectTransform*> m_Items;
};

TEST_F(UiLayout, AVerticalGroupStacksItsChildrenAndAFitterTakesItsSize) {
	VerticalLayoutGroup& group = m_List.sceneObject().AddComponent<VerticalLayoutGroup>();
	group.padding = {10, 0, 15, 5};
	group.spacing = 5;
	ContentFitter& fitter = m_List.sceneObject().AddComponent<ContentFitter>();
	fitter.verticalFit = ContentFitter::FitMode::PreferredSize;
	group.SetEnabled(false);
	fitter.SetEnabled(false);
	m_Loop.Step();
	// Switched off: nothing moved yet.
	ExpectPoint(m_Items[0]->GetWorldCorners()[0], 100 + 150 - 50, 1300 - 25);
	// Both components are still switched off here, yet the checks below expect this explicit call
	// to lay the list out.
	LayoutRebuilder::RebuildLayoutNow(m_List);
	// Tops at 15, 70 and 105 below the list's top; height 15 + 50 + 5 + 30 + 5 + 20 + 5.
	ExpectPoint(m_Items[0]->GetWorldCorners()[1], 110, 1500 - 15);
	ExpectPoint(m_Items[1]->GetWorldCorners()[1], 110, 1500 - 70);
	ExpectPoint(m_Items[2]->GetWorldCorners()[1], 110, 1500 - 105);
	EXPECT_FLOAT_EQ(m_List.rect().height, 130);
	// Only the vertical fit was set, so the width keeps its 300.
	EXPECT_FLOAT_EQ(m_List.rect().width, 300);
}

TEST_F(UiLayout, AHorizontalGroupCentresItsRowAndSkipsInactiveChildren) {
	HorizontalLayoutGroup& group = m_List.sceneObject().AddComponent<HorizontalLayoutGroup>();
	group.spacing = 10;
	group.childAlignment = TextAnchor::MiddleCenter;
	m_Items[1]->sceneObject().SetActive(false);
	m_Loop.Step();
	// Row of 100 + 10 + 140 = 250 in 300: starts 25 in; the tallest child (50) is centred in 400.
	ExpectPoint(m_Items[0]->GetWorldCorners()[1], 125, 1500 - 175);
	// Each child is centred by its own height: (400 - 20) / 2 = 190. Its left edge is 125 + 100 +
	// 10, with no gap kept for the inactive Item1.
	ExpectPoint(m_Items[2]->GetWorldCorners()[1], 235, 1500 - 190);
}

TEST_F(UiLayout, AGridFillsRowsOfFixedColumnsWithItsCellSize) {
	GridLayoutGroup& grid = m_List.sceneObject().AddComponent<GridLayoutGroup>();
	grid.cellSize = {80, 60};
	grid.spacing = {4, 6};
	grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
	grid.constraintCount = 2;
	LayoutRebuilder::RebuildLayoutNow(m_List);
	ExpectPoint(m_Items[1]->GetWorldCorners()[1], 100 + 84, 1500);
	ExpectPoint(m_Items[2]->GetWorldCorners()[1], 100, 1500 - 66);
	EXPECT_FLOAT_EQ(m_Items[2]->rect().width, 80);
	// Three items in two columns need two rows: 60 + 6 + 60.
	EXPECT_FLOAT_EQ(grid.PreferredSize().y, 126);
}
} // namespace
} // namespace Engine::Testing

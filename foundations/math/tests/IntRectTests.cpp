/*
 * Treats a rectangle as a block of integer cells given by a position and a size. The far edges are
 * exclusive for containment, while xMax, yMax and the corners name the last cell inside, so they
 * lie one below position plus size. Intersection and union are checked against that same cell
 * model.
 */
#include "foundations/math/IntRect.h"

#include <gtest/gtest.h>

#include <limits>

using Tarvo::Math::IntRect;

TEST(IntRectShape, LastCellsCornersCenterAndArea) {
	const IntRect rect(0, 0, 10, 10);
	EXPECT_EQ(rect.xMax(), 9);
	EXPECT_EQ(rect.yMax(), 9);
	// Taken between the first and last cell, so (0 + 9) / 2 = 4 and not 5.
	EXPECT_EQ(rect.Center(), Engine::Vector2Int(4, 4));
	EXPECT_EQ(rect.Area(), 100);

	const IntRect offset(2, -3, 4, 6);
	EXPECT_EQ(offset.BottomLeftCorner(), Engine::Vector2Int(2, -3));
	EXPECT_EQ(offset.BottomRightCorner(), Engine::Vector2Int(5, -3));
	EXPECT_EQ(offset.TopLeftCorner(), Engine::Vector2Int(2, 2));
	EXPECT_EQ(offset.TopRightCorner(), Engine::Vector2Int(5, 2));
	EXPECT_EQ(offset.Center(), Engine::Vector2Int(3, 0));
	EXPECT_EQ(offset.Area(), 24);
	// Halves round toward zero: (-3 + -2) / 2 is -2.
	EXPECT_EQ(IntRect(-3, -3, 2, 2).Center(), Engine::Vector2Int(-2, -2));
}

TEST(IntRectShape, CenterOfARectangleNearTheIntegerLimit) {
	const int last = std::numeric_limits<int>::max();
	// Adding the two end cells, last − 4 and last, would overflow int; the centre has to come out
	// as last − 2 regardless.
	EXPECT_EQ(IntRect(last - 4, 0, 5, 1).Center(), Engine::Vector2Int(last - 2, 0));
}

TEST(IntRectContains, HalfOpenOnTheFarSides) {
	const IntRect rect(0, 0, 10, 10);
	const struct Case {
		int X, Y;
		bool Expected;
	} cases[] = {
	    {0, 0, true}, {9, 9, true}, {5, 5, true}, {10, 5, false}, {5, 10, false}, {-1, 0, false}, {0, -1, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "(" << c.X << ", " << c.Y << ")");
		EXPECT_EQ(rect.Contains(c.X, c.Y), c.Expected);
		EXPECT_EQ(rect.Contains(Engine::Vector2Int(c.X, c.Y)), c.Expected);
	}
	// With zero size there is no cell to contain, not even its own position.
	EXPECT_FALSE(IntRect::EmptyRect.Contains(0, 0));
}

TEST(IntRectTranslate, MovesInPlace) {
	IntRect rect(1, 2, 3, 4);
	rect.Translate({-5, 10});
	EXPECT_EQ(rect, IntRect(-4, 12, 3, 4));
}

TEST(IntRectIntersect, SharedCellsOrEmpty) {
	const IntRect rect(0, 0, 10, 10);
	const struct Case {
		const char* Name;
		IntRect Other;
		IntRect Expected;
	} cases[] = {
	    {"overlapping corner", IntRect(5, 5, 10, 10), IntRect(5, 5, 5, 5)},
	    {"inside", IntRect(2, 3, 4, 5), IntRect(2, 3, 4, 5)},
	    {"touching on the right", IntRect(10, 0, 5, 5), IntRect::EmptyRect},
	    {"beside in x but overlapping in y", IntRect(-6, 2, 5, 3), IntRect::EmptyRect},
	    {"above", IntRect(0, 10, 10, 10), IntRect::EmptyRect},
	    {"one shared column", IntRect(9, -5, 4, 8), IntRect(9, 0, 1, 3)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Cells 9 to 12 by −5 to 2 share column 9 and rows 0 to 2 with the large one, giving (9,
		// 0, 1, 3). Rectangles that merely touch yield EmptyRect itself, not a zero-width strip at
		// the shared edge.
		EXPECT_EQ(rect.Intersect(c.Other), c.Expected);
		EXPECT_EQ(c.Other.Intersect(rect), c.Expected);
	}
}

TEST(IntRectUnion, SmallestRectangleHoldingBoth) {
	const IntRect rect(0, 0, 10, 10);
	EXPECT_EQ(rect.Union(rect), rect);
	EXPECT_EQ(rect.Union(IntRect(5, 5, 10, 10)), IntRect(0, 0, 15, 15));
	// The gap between them is covered too: x runs from −4 to 10, width 14, and y from 0 to 21.
	EXPECT_EQ(rect.Union(IntRect(-4, 20, 2, 1)), IntRect(-4, 0, 14, 21));
	EXPECT_EQ(IntRect(3, 3, 2, 2).Union(rect), rect);
}

TEST(IntRectText, PositionThenSize) {
	EXPECT_EQ(IntRect(-1, 2, 30, 4).ToString(), "Rect: -1,2 | 30,4");
	EXPECT_EQ(IntRect::EmptyRect.ToString(), "Rect: 0,0 | 0,0");
}

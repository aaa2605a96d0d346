/*
 * Checks how solid samples are grouped into numbered islands and how each island is recorded.
 * UpdateGrid brings the labels up to date, so tests that change samples call it before reading
 * them. Label 0 marks empty samples and islands count from 1.
 */
#include "procedural/marching_squares/MarchingSquaresLabeling.h"

#include "PlateFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tarvo::MarchingSquares {
namespace {
using Engine::Vector2;
using Testing::AddOns;
using Testing::MakePlate;
using Testing::PlateSettings;
using LabelingTest = Testing::PlateTest;

// The plate must carry the labeling add-on, as the component is dereferenced directly.
MarchingSquaresLabeling& Labels(const MarchingSquaresGrid& grid) {
	return *grid.GetComponent<MarchingSquaresLabeling>();
}

TEST_F(LabelingTest, AFullPlateIsOneIslandRecordedBreadthFirst) {
	const MarchingSquaresGrid& grid = MakePlate(PlateSettings({1, 1}, 10, 5), AddOns::Labeling);
	const MarchingSquaresLabeling& labels = Labels(grid);
	EXPECT_EQ(labels.GetLabel(0, 0), 1);
	EXPECT_EQ(labels.GetLabel(10, 10), 1);
	ASSERT_EQ(labels.LabelDataCount(), 1);
	const LabelData& island = *labels.GetLabelData(1);
	EXPECT_EQ(island.Count(), 121);
	// From a point, the one above is taken before the one to the right: (0, 0) queues (0, 1) and
	// (1, 0), then (0, 1) queues (0, 2) and (1, 1), leaving (2, 0) for (1, 0).
	const Vector2 firstPoints[] = {{0, 0}, {0, 1}, {1, 0}, {0, 2}, {1, 1}, {2, 0}};
	for (int i = 0; i < 6; ++i) {
		EXPECT_EQ(island[i], firstPoints[i]) << i;
	}
	EXPECT_THROW((void)island[121], std::out_of_range);
	const Engine::Rect rect = island.GetRect();
	EXPECT_FLOAT_EQ(rect.x, 0.0f);
	EXPECT_FLOAT_EQ(rect.y, 0.0f);
	// The right margin is clipped to the lattice: min(10 + 2, 11) − 0 = 11.
	EXPECT_FLOAT_EQ(rect.width, 11.0f);
	EXPECT_FLOAT_EQ(rect.height, 11.0f);
	EXPECT_THROW((void)labels.GetLabel(11, 0), std::out_of_range);
}

TEST_F(LabelingTest, DiagonalNeighboursAreSeparateIslands) {
	MarchingSquaresGrid& grid = MakePlate(PlateSettings({0.2f, 0.2f}, 10, 5), AddOns::Labeling);
	// 3 × 3 samples: a chequer of solid corners and centre, touching only at corners.
	const int solid[3][3] = {{1, 0, 1}, {0, 1, 0}, {1, 0, 0}}; // [y][x]
	for (int y = 0; y < 3; ++y) {
		for (int x = 0; x < 3; ++x) {
			grid.SetVertex(x, y, solid[y][x] ? 2.0f : 0.5f);
		}
	}
	grid.UpdateGrid();
	const MarchingSquaresLabeling& labels = Labels(grid);
	// Numbers follow a scan along x within each row from y = 0, so the centre is 3 and the top
	// left corner 4.
	const int expected[3][3] = {{1, 0, 2}, {0, 3, 0}, {4, 0, 0}};
	for (int y = 0; y < 3; ++y) {
		for (int x = 0; x < 3; ++x) {
			EXPECT_EQ(labels.GetLabel(x, y), expected[y][x]) << x << ", " << y;
		}
	}
	// Margins of one below and left and two above and right, clipped, the width counted from the point itself.
	const Engine::Rect centre = labels.GetLabelData(3)->GetRect();
	EXPECT_FLOAT_EQ(centre.x, 0.0f);
	EXPECT_FLOAT_EQ(centre.y, 0.0f);
	EXPECT_FLOAT_EQ(centre.width, 2.0f); // min(1 + 2, 3) − 1
	EXPECT_FLOAT_EQ(centre.height, 2.0f);
	EXPECT_EQ(labels.GetDebugString(1, 1), "L3\n");
	EXPECT_EQ(labels.GetDebugString(1, 0), "L0\n");
}

TEST_F(LabelingTest, ASplitIsNumberedAfreshAndVanishedLabelsKeepEmptyRecords) {
	MarchingSquaresGrid& grid = MakePlate(PlateSettings({1, 1}, 10, 5), AddOns::DepthAndLabeling);
	const MarchingSquaresLabeling& labels = Labels(grid);
	// Two full-height cuts: three islands.
	for (const float x : {-0.2f, 0.2f}) {
		// The cuts empty columns 2 to 4 and 6 to 8, and 1.2 exceeds the plate's height, so columns
		// 0 to 1, 5 and 9 to 10 stay apart.
		grid.Dig({x, 0.0f, 0.0f}, {0.05f, 1.2f}, 0.0f);
	}
	grid.UpdateGrid();
	ASSERT_EQ(labels.LabelDataCount(), 3);
	EXPECT_EQ(labels.GetLabel(0, 0), 1);
	EXPECT_EQ(labels.GetLabel(5, 0), 2);
	EXPECT_EQ(labels.GetLabel(10, 10), 3);
	EXPECT_EQ(labels.GetLabel(3, 5), 0);
	EXPECT_EQ(labels.GetDebugString(10, 10), "L3\n");

	grid.Reset();
	// One cut: the outline runs a step outside the half-step rectangle, so columns 4 to 6 empty; two islands.
	grid.Dig({0.0f, 0.0f, 0.0f}, {0.05f, 1.2f}, 0.0f);
	grid.UpdateGrid();
	EXPECT_EQ(labels.GetLabel(0, 0), 1);
	EXPECT_EQ(labels.GetLabel(10, 0), 2);
	// Records are not trimmed when islands vanish, so this count can exceed the number of islands.
	EXPECT_EQ(labels.LabelDataCount(), 3);
	EXPECT_EQ(labels.GetLabelData(3)->Count(), 0);
	EXPECT_EQ(labels.GetLabelData(1)->Count() + labels.GetLabelData(2)->Count(), 121 - 33);
	for (int y = 0; y < 11; ++y) {
		for (int x = 0; x < 11; ++x) {
			// Empty samples pass too, so the default label differs from 0 and shows a sample the
			// labeling did not reach.
			EXPECT_NE(labels.GetLabel(x, y), MarchingSquaresLabeling::DEFAULT_LABEL);
		}
	}
}
} // namespace
} // namespace Tarvo::MarchingSquares

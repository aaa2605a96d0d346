/*
 * Checks the layout arithmetic with tables of cases, tracing each row's input so that a failure
 * names the row.
 */
#include "procedural/lattice/LatticeLayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tarvo::Lattice {
namespace {
// An excess of 0.00005 is dropped, leaving 3 cells and 4 samples; 0.0002 exceeds the tolerance and
// rounds up to 4 cells and 5 samples.
TEST(LatticeLayout, SampleCountsForgiveATenThousandthAboveAWholeNumber) {
	const struct Case {
		float WorldSize;
		int Resolution;
		int Samples;
	} cases[] = {
	    {1.0f, 10, 11},    {0.300005f, 10, 4}, // 3.00005 cells
	    {0.30002f, 10, 5},                     // 3.0002 cells
	    {2.5f, 3, 9},                          // 7.5 cells round up
	    {0.0f, 10, 1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.WorldSize);
		EXPECT_EQ(LatticeLayout::SampleCount(c.WorldSize, c.Resolution), c.Samples);
	}
}

TEST(LatticeLayout, InsideFromOneUpOnly) {
	const struct Case {
		float Value;
		int Inside;
	} cases[] = {{2.0f, 1}, {1.0f, 1}, {0.999999f, 0}, {0.0f, 0}, {-5.0f, 0}, {std::numeric_limits<float>::lowest(), 0},
	             {1e30f, 1}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Value);
		EXPECT_EQ(LatticeLayout::InsideTest(c.Value), c.Inside);
	}
}

TEST(LatticeLayout, SharedLayersBelongToBothNeighbours) {
	// 11 samples in chunks of 5 cells: chunk 0 holds samples 0..5, chunk 1 holds 5..10.
	const struct Case {
		int Sample;
		int Count;
		int First;
		int Second;
	} cases[] = {{0, 1, 0, 0}, {4, 1, 0, 0}, {5, 2, 1, 0}, {9, 1, 1, 0}, {10, 1, 1, 0}};
	// Sample 10 divides to chunk 2 and is clamped to 1; the chunk before it is also 1, so it is
	// counted once.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Sample);
		const LatticeLayout::ChunkSpan span = LatticeLayout::ChunksHolding(c.Sample, 5, 2);
		ASSERT_EQ(span.Count, c.Count);
		EXPECT_EQ(span.Chunks[0], c.First);
		// Second is compared for shared layers alone; its 0 in the other rows is filler.
		if (c.Count == 2) {
			EXPECT_EQ(span.Chunks[1], c.Second);
		}
	}
}
} // namespace
} // namespace Tarvo::Lattice

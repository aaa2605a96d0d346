#include "MarchingCubesTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvo::MarchingCubes {
namespace {
TEST(MarchingCubesTables, MatchThePublishedRowsAndTotal) {
	const MarchingCubesTables& tables = MarchingCubesTables::Get();
	EXPECT_EQ(std::vector<int>(tables.TRIANGULATION_MAP[1].begin(), tables.TRIANGULATION_MAP[1].end()),
	          (std::vector<int>{0, 8, 3}));
	EXPECT_EQ(std::vector<int>(tables.TRIANGULATION_MAP[254].begin(), tables.TRIANGULATION_MAP[254].end()),
	          (std::vector<int>{0, 3, 8}));
	std::size_t entries = 0;
	for (const std::span<const int> row : tables.TRIANGULATION_MAP) {
		EXPECT_EQ(row.size() % 3, 0u);
		EXPECT_LE(row.size(), 15u);
		entries += row.size();
	}
	EXPECT_EQ(entries / 3, 820u);
	EXPECT_TRUE(tables.TRIANGULATION_MAP[0].empty());
	EXPECT_TRUE(tables.TRIANGULATION_MAP[255].empty());
}

TEST(MarchingCubesTables, EveryCaseCutsExactlyTheEdgesWhoseCornersDiffer) {
	const MarchingCubesTables& tables = MarchingCubesTables::Get();
	for (int index = 0; index < 256; ++index) {
		SCOPED_TRACE(index);
		int differing = 0;
		for (int e = 0; e < 12; ++e) {
			const std::array<int, 2>& pair = MarchingCubesTables::EDGES[static_cast<std::size_t>(e)];
			if (((index >> pair[0]) & 1) != ((index >> pair[1]) & 1)) {
				differing |= 1 << e;
			}
		}
		int used = 0;
		for (const int edge : tables.TRIANGULATION_MAP[static_cast<std::size_t>(index)]) {
			used |= 1 << edge;
		}
		EXPECT_EQ(tables.EDGE_MAP[static_cast<std::size_t>(index)], differing);
		EXPECT_EQ(used, differing);
	}
}
} // namespace
} // namespace Tarvo::MarchingCubes

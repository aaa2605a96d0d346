/*
 * Builds configured plates with chosen add-ons for the tests and turns their chunk meshes into
 * lists that can be compared. PlateTriangles removes the differences that chunking makes in frame,
 * rounding and order, so plates cut into different chunks compare equal when their triangles
 * agree. PlateTest gives each test its own loop.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestLoop.h"
#include "procedural/marching_squares/MarchingSquaresDepth.h"
#include "procedural/marching_squares/MarchingSquaresGrid.h"
#include "procedural/marching_squares/MarchingSquaresGridChunk.h"
#include "procedural/marching_squares/MarchingSquaresLabeling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Tarvo::MarchingSquares::Testing {
using Settings = MarchingSquaresGrid::Settings;

inline Settings PlateSettings(const Engine::Vector2& worldSize, const int resolution, const int chunkSize) {
	Settings settings;
	settings.WorldSize = worldSize;
	settings.Resolution = resolution;
	settings.MaxChunkSize = chunkSize;
	return settings;
}

enum class AddOns { None, Depth, DepthAndBackFaces, Labeling, DepthAndLabeling };

/// A plate on its own object, its add-ons put on before it wakes, as an authored object would carry them.
inline MarchingSquaresGrid& MakePlate(const Settings& settings, const AddOns addOns = AddOns::None,
                                      const char* name = "Plate") {
	Engine::SceneObject& object = Engine::SceneObject::Create(name);
	// Inactive while it is assembled, so the grid does not wake with default settings or before
	// its add-ons are there.
	object.SetActive(false);
	MarchingSquaresGrid& grid = object.AddComponent<MarchingSquaresGrid>();
	grid.Configure(settings);
	if (addOns == AddOns::Depth || addOns == AddOns::DepthAndBackFaces || addOns == AddOns::DepthAndLabeling) {
		object.AddComponent<MarchingSquaresDepth>().SetBackFaces(addOns == AddOns::DepthAndBackFaces);
	}
	if (addOns == AddOns::Labeling || addOns == AddOns::DepthAndLabeling) {
		object.AddComponent<MarchingSquaresLabeling>();
	}
	object.SetActive(true);
	return grid;
}

using Key = std::array<long, 3>;
// Rounds to ten-thousandths of a unit, 0.25 becoming 2500, to absorb the float noise that
// different chunk offsets leave in equal points.
inline Key Weld(const Engine::Vector3& p) {
	return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

/// The triangles of one sub-mesh over every chunk, in the plate's frame, welded and sorted.
inline std::vector<std::array<Key, 3>> PlateTriangles(const MarchingSquaresGrid& grid, const int subMesh) {
	std::vector<std::array<Key, 3>> triangles;
	for (int cy = 0; cy < grid.ChunkArraySize().y; ++cy) {
		for (int cx = 0; cx < grid.ChunkArraySize().x; ++cx) {
			const MarchingSquaresGridChunk* chunk = grid.GetChunk(cx, cy);
			// Vertices are relative to their chunk; adding its position is enough only while
			// chunks are neither turned nor scaled within the plate.
			const Engine::Vector3 local = chunk->transform().localPosition();
			const std::vector<Engine::Vector3>& vertices = chunk->Mesh()->vertices();
			const std::span<const int> indices = chunk->Mesh()->GetIndices(subMesh);
			for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
				std::array<Key, 3> t{Weld(vertices[static_cast<std::size_t>(indices[i])] + local),
				                     Weld(vertices[static_cast<std::size_t>(indices[i + 1])] + local),
				                     Weld(vertices[static_cast<std::size_t>(indices[i + 2])] + local)};
				// Puts the smallest corner first by rotation, which keeps the winding, so a
				// triangle facing the other way still compares as different.
				std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
				triangles.push_back(t);
			}
		}
	}
	// Removes the order of chunks but keeps duplicates, so a triangle produced twice shows up as a
	// difference.
	std::sort(triangles.begin(), triangles.end());
	return triangles;
}

class PlateTest : public ::testing::Test {
protected:
	// Built before the test body runs and destroyed after it.
	Engine::Testing::TestLoop m_Loop{0.02f};
};
} // namespace Tarvo::MarchingSquares::Testing

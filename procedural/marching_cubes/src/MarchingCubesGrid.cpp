/*
 * Keeps the samples in one flat array, x running fastest, and cuts them into chunks, each a child
 * object that meshes its own share. Initialize sizes the array and creates the chunks, then Reset
 * fills and meshes them. Later changes reach the meshes through slots marked in the dirty set,
 * which UpdateGrid works off. The state runs from Created through Initialized to Unloaded and
 * never back; resetting, marking, re-meshing, reversing and unloading check it first.
 */
#include "procedural/marching_cubes/MarchingCubesGrid.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundations/core/Debug.h"
#include "procedural/lattice/ChunkCenter.h"
#include "procedural/lattice/LatticeLayout.h"
#include "procedural/marching_cubes/MarchingCubesGridChunk.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Tarvo::MarchingCubes {
using Engine::Vector3;
using Engine::Vector3Int;
using Lattice::LatticeLayout;

// Nothing is rebuilt here: a new resolution leaves a built lattice as it is, while a new mode
// takes effect at the next Reset.
void MarchingCubesGrid::Configure(const Settings& settings) {
	m_AutoInitialize = settings.AutoInitialize;
	m_GridMode = settings.Mode;
	m_WorldSize = settings.WorldSize;
	m_Resolution = settings.Resolution;
	m_MaxChunkSize = settings.MaxChunkSize;
	m_RoundedRectangleRadius = settings.RoundedRectangleRadius;
	m_Material = settings.Material;
	m_Shadows = settings.Shadows;
}

std::unique_ptr<Engine::Component> MarchingCubesGrid::Clone() const {
	std::unique_ptr<Engine::Component> clone = CloneAs(*this);
	// The chunk handles and the field belong to this grid's own chunk objects, never to a copy's.
	MarchingCubesGrid& copy = static_cast<MarchingCubesGrid&>(*clone);
	copy.m_MapDimensions = {};
	copy.m_VertexMap.clear();
	copy.m_Chunks.clear();
	copy.m_ChunkArraySize = {};
	copy.m_DirtyChunks.Resize(0);
	copy.m_State = State::Created;
	copy.m_LoggedNotReady = false;
	return clone;
}

void MarchingCubesGrid::Awake() {
	if (m_AutoInitialize) {
		Initialize();
	}
}

void MarchingCubesGrid::Initialize() {
	if (m_State != State::Created) {
		Debug::LogWarning("[Marching Cubes] Grid \"" + name() + "\" is initialised once only");
		return;
	}
	// A refused layout would divide by zero or allocate nonsense further down.
	if (m_Resolution < 1 || m_MaxChunkSize < 1 || !(m_WorldSize.x > 0.0f) || !(m_WorldSize.y > 0.0f) ||
	    !(m_WorldSize.z > 0.0f)) {
		// A size that is not a number ends up here too, since it does not compare as above 0. The
		// state stays Created, so the grid can be configured again and retried.
		Debug::LogError("[Marching Cubes] Grid \"" + name() +
		                "\" refused: resolution and chunk size must be at least 1 and the world size above 0");
		return;
	}
	m_MapDimensions = {LatticeLayout::SampleCount(m_WorldSize.x, m_Resolution),
	                   LatticeLayout::SampleCount(m_WorldSize.y, m_Resolution),
	                   LatticeLayout::SampleCount(m_WorldSize.z, m_Resolution)};
	m_VertexMap.assign(static_cast<std::size_t>(m_MapDimensions.x) * static_cast<std::size_t>(m_MapDimensions.y) *
	                       static_cast<std::size_t>(m_MapDimensions.z),
	                   0.0f);
	m_ChunkArraySize = {LatticeLayout::ChunkCount(m_MapDimensions.x, m_MaxChunkSize),
	                    LatticeLayout::ChunkCount(m_MapDimensions.y, m_MaxChunkSize),
	                    LatticeLayout::ChunkCount(m_MapDimensions.z, m_MaxChunkSize)};
	m_Chunks.assign(static_cast<std::size_t>(m_ChunkArraySize.x * m_ChunkArraySize.y * m_ChunkArraySize.z), {});
	m_DirtyChunks.Resize(static_cast<int>(m_Chunks.size()));
	// Set before the last steps because Reset checks it and would otherwise do nothing.
	m_State = State::Initialized;
	CreateChunks();
	if (m_RoundedRectangleRadius > 0.0f) {
		// A resolution of 10 gives 0.9, so the object loses a tenth of its present scale, and the
		// chunks shrink with it as its children.
		const float shrink = 1.0f - 1.0f / static_cast<float>(m_Resolution);
		transform().SetLocalScale(transform().localScale() * shrink);
	}
	Reset();
}

void MarchingCubesGrid::CreateChunks() {
	const Vector3Int& samples = m_MapDimensions;
	const float step = 1.0f / static_cast<float>(m_Resolution);
	for (int z0 = 0; z0 < samples.z - 1; z0 += m_MaxChunkSize) {
		for (int y0 = 0; y0 < samples.y - 1; y0 += m_MaxChunkSize) {
			for (int x0 = 0; x0 < samples.x - 1; x0 += m_MaxChunkSize) {
				// One sample more than the chunk size, so neighbours share a layer and no row of
				// cubes is missing between them. With 13 samples and a chunk size of 5, the starts
				// are 0, 5 and 10 and the sizes 6, 6 and 3.
				const Vector3Int size{std::min(m_MaxChunkSize + 1, samples.x - x0),
				                      std::min(m_MaxChunkSize + 1, samples.y - y0),
				                      std::min(m_MaxChunkSize + 1, samples.z - z0)};
				const Vector3Int index{x0 / m_MaxChunkSize, y0 / m_MaxChunkSize, z0 / m_MaxChunkSize};
				Engine::SceneObject& child = Engine::SceneObject::Create("Chunk");
				child.transform().SetParent(&transform(), false);
				MarchingCubesGridChunk& chunk = child.AddComponent<MarchingCubesGridChunk>();
				chunk.Initialize({x0, y0, z0}, size, step, ComputeBorderCase(index, m_ChunkArraySize, 1), *this);
				m_Chunks[static_cast<std::size_t>(ChunkSlot(index.x, index.y, index.z))] = chunk;
			}
		}
	}
}

// For index (1, 0, 0) in a 2 by 2 by 2 array with offset 1, the axes give 2, 1 and 1, which become
// X, MY and MZ: 2 + 4 + 16 = 22.
int MarchingCubesGrid::ComputeBorderCase(const Vector3Int& index, const Vector3Int& size, const int offset) {
	const int x = ComputeBorderCase(index.x, size.x, offset);
	const int y = ComputeBorderCase(index.y, size.y, offset);
	const int z = ComputeBorderCase(index.z, size.z, offset);
	return ((x & 1) ? MX : 0) | ((x & 2) ? X : 0) | ((y & 1) ? MY : 0) | ((y & 2) ? Y : 0) | ((z & 1) ? MZ : 0) |
	       ((z & 2) ? Z : 0);
}

int MarchingCubesGrid::ComputeBorderCase(const int index, const int size, const int offset) {
	// The flags do not exclude each other: a single chunk on an axis, index 0 with size 1 and
	// offset 1, gives 3.
	return (index == 0 ? 1 : 0) | (size - offset == index ? 2 : 0);
}

float MarchingCubesGrid::DefaultValue() const {
	switch (m_GridMode) {
	case GridMode::Full: return DEFAULT_VALUE;
	case GridMode::Empty: return 0.0f;
	}
	// Reached only by a number cast to the mode that names neither case.
	throw std::runtime_error("[Marching Cubes] Unexpected Grid Mode");
}

float MarchingCubesGrid::OutsideValue() const {
	return m_RoundedRectangleRadius > 0.0f ? 0.45f : std::numeric_limits<float>::lowest();
}

bool MarchingCubesGrid::IsReady(const char* operation) const {
	if (m_State == State::Initialized) {
		return true;
	}
	if (!m_LoggedNotReady) {
		// One warning per grid covers all operations: if a call before Initialize was logged, one
		// after Unload stays silent.
		m_LoggedNotReady = true;
		Debug::LogWarning(std::string("[Marching Cubes] ") + operation + " on grid \"" + name() + "\" " +
		                  (m_State == State::Created ? "before Initialize" : "after Unload") + " does nothing");
	}
	return false;
}

void MarchingCubesGrid::Reset() {
	if (!IsReady("Reset")) {
		return;
	}
	// Read before anything is written, so an unexpected mode throws with the samples untouched.
	const float value = DefaultValue();
	std::fill(m_VertexMap.begin(), m_VertexMap.end(), value);
	RefreshAllChunks();
	UpdateGrid();
}

void MarchingCubesGrid::RefreshAllChunks() {
	if (!IsReady("RefreshAllChunks")) {
		return;
	}
	for (int slot = 0; slot < static_cast<int>(m_Chunks.size()); ++slot) {
		if (m_Chunks[static_cast<std::size_t>(slot)]) {
			m_DirtyChunks.Add(slot);
		}
	}
}

void MarchingCubesGrid::UpdateGrid() {
	if (!IsReady("UpdateGrid")) {
		return;
	}
	for (const int slot : m_DirtyChunks.Items()) {
		if (MarchingCubesGridChunk* chunk = m_Chunks[static_cast<std::size_t>(slot)].Get()) {
			chunk->UpdateMesh();
		}
	}
	m_DirtyChunks.Clear();
}

void MarchingCubesGrid::Reverse() {
	if (!IsReady("Reverse")) {
		return;
	}
	for (float& value : m_VertexMap) {
		// Mirrors around the iso level 1.0: 2 becomes 0, 0.5 becomes 1.5 and 1 stays.
		value = DEFAULT_VALUE - value;
	}
}

float MarchingCubesGrid::GetVertex(const int x, const int y, const int z) const {
	if (x < 0 || y < 0 || z < 0 || x >= m_MapDimensions.x || y >= m_MapDimensions.y || z >= m_MapDimensions.z) {
		return OutsideValue();
	}
	// In a lattice of 11 by 11 by 11, (1, 2, 3) is sample 1 + 22 + 363 = 386.
	return m_VertexMap[static_cast<std::size_t>(x + y * m_MapDimensions.x + z * m_MapDimensions.x * m_MapDimensions.y)];
}

// The caller must keep each axis in range, as a bad index can still hit another row: with 11
// samples in x, (-1, 1, 0) writes (10, 0, 0).
void MarchingCubesGrid::SetVertex(const int x, const int y, const int z, const float value) {
	m_VertexMap[static_cast<std::size_t>(x + y * m_MapDimensions.x + z * m_MapDimensions.x * m_MapDimensions.y)] =
	    value;
}

float MarchingCubesGrid::GetVertexValue(const int x, const int y, const int z) const {
	return static_cast<float>(GetVertexValue(GetVertex(x, y, z)));
}

int MarchingCubesGrid::GetVertexValue(const float value) {
	return LatticeLayout::InsideTest(value);
}

MarchingCubesGridChunk* MarchingCubesGrid::GetChunk(const int cx, const int cy, const int cz) const {
	if (cx < 0 || cy < 0 || cz < 0 || cx >= m_ChunkArraySize.x || cy >= m_ChunkArraySize.y ||
	    cz >= m_ChunkArraySize.z) {
		return nullptr;
	}
	return m_Chunks[static_cast<std::size_t>(ChunkSlot(cx, cy, cz))].Get();
}

int MarchingCubesGrid::ChunkSlot(const int cx, const int cy, const int cz) const {
	return cx + cy * m_ChunkArraySize.x + cz * m_ChunkArraySize.x * m_ChunkArraySize.y;
}

Vector3 MarchingCubesGrid::GetCenter() const {
	return Lattice::ChunkCenter(transform());
}

void MarchingCubesGrid::Unload() {
	if (!IsReady("Unload")) {
		return;
	}
	for (const Engine::Handle<MarchingCubesGridChunk>& handle : m_Chunks) {
		if (MarchingCubesGridChunk* chunk = handle.Get()) {
			chunk->Unload();
		}
	}
	// The object lives on until the end of the frame, and this state makes a Reset or UpdateGrid
	// called before then do nothing.
	m_State = State::Unloaded;
	Destroy(&sceneObject());
}
} // namespace Tarvo::MarchingCubes

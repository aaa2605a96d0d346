#include "procedural/marching_squares/MarchingSquaresGrid.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundations/core/Debug.h"
#include "procedural/lattice/ChunkCenter.h"
#include "procedural/lattice/LatticeLayout.h"
#include "procedural/marching_squares/MarchingSquaresComponent.h"
#include "procedural/marching_squares/MarchingSquaresGridChunk.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Tarvo::MarchingSquares {
using Engine::Vector2Int;
using Engine::Vector3;
using Lattice::LatticeLayout;

void MarchingSquaresGrid::Configure(const Settings& settings) {
	m_WorldSize = settings.WorldSize;
	m_Resolution = settings.Resolution;
	m_MaxChunkSize = settings.MaxChunkSize;
	m_RoundedRectangleRadius = settings.RoundedRectangleRadius;
	m_Material = settings.Material;
	m_CastShadows = settings.CastShadows;
	m_AddCollider = settings.AddCollider;
}

std::unique_ptr<Engine::Component> MarchingSquaresGrid::Clone() const {
	std::unique_ptr<Engine::Component> clone = CloneAs(*this);
	// The chunk handles and the field belong to this grid's own chunk objects, never to a copy's.
	MarchingSquaresGrid& copy = static_cast<MarchingSquaresGrid&>(*clone);
	copy.m_MapDimensions = {};
	copy.m_VertexMap.clear();
	copy.m_Chunks.clear();
	copy.m_ChunkArraySize = {};
	copy.m_DirtyChunks.Resize(0);
	copy.m_Components.clear();
	copy.m_TotalValue = 0.0f;
	copy.m_State = State::Created;
	copy.m_LoggedNotReady = false;
	return clone;
}

void MarchingSquaresGrid::Awake() {
	Initialize();
}

void MarchingSquaresGrid::Initialize() {
	if (m_State != State::Created) {
		Debug::LogWarning("[Marching Squares] Grid \"" + name() + "\" is initialised once only");
		return;
	}
	// A refused layout would divide by zero or allocate nonsense further down.
	if (m_Resolution < 1 || m_MaxChunkSize < 1 || !(m_WorldSize.x > 0.0f) || !(m_WorldSize.y > 0.0f)) {
		Debug::LogError("[Marching Squares] Grid \"" + name() +
		                "\" refused: resolution and chunk size must be at least 1 and the world size above 0");
		return;
	}
	m_MapDimensions = {LatticeLayout::SampleCount(m_WorldSize.x, m_Resolution),
	                   LatticeLayout::SampleCount(m_WorldSize.y, m_Resolution)};
	m_VertexMap.assign(static_cast<std::size_t>(m_MapDimensions.x) * static_cast<std::size_t>(m_MapDimensions.y), 0.0f);
	m_ChunkArraySize = {LatticeLayout::ChunkCount(m_MapDimensions.x, m_MaxChunkSize),
	                    LatticeLayout::ChunkCount(m_MapDimensions.y, m_MaxChunkSize)};
	m_Chunks.assign(static_cast<std::size_t>(m_ChunkArraySize.x * m_ChunkArraySize.y), {});
	m_DirtyChunks.Resize(static_cast<int>(m_Chunks.size()));
	m_State = State::Initialized;
	CreateChunks();
	m_Components.clear();
	for (MarchingSquaresComponent* component : GetComponents<MarchingSquaresComponent>()) {
		m_Components.emplace_back(component);
		component->_Initialize(*this);
	}
	Reset();
}

void MarchingSquaresGrid::CreateChunks() {
	const float step = 1.0f / static_cast<float>(m_Resolution);
	for (int y0 = 0; y0 < m_MapDimensions.y - 1; y0 += m_MaxChunkSize) {
		for (int x0 = 0; x0 < m_MapDimensions.x - 1; x0 += m_MaxChunkSize) {
			const Vector2Int size{std::min(m_MaxChunkSize + 1, m_MapDimensions.x - x0),
			                      std::min(m_MaxChunkSize + 1, m_MapDimensions.y - y0)};
			Engine::SceneObject& child = Engine::SceneObject::Create("Chunk");
			child.transform().SetParent(&transform(), false);
			MarchingSquaresGridChunk& chunk = child.AddComponent<MarchingSquaresGridChunk>();
			chunk.Initialize({x0, y0}, size, step, *this);
			m_Chunks[static_cast<std::size_t>(x0 / m_MaxChunkSize + (y0 / m_MaxChunkSize) * m_ChunkArraySize.x)] =
			    chunk;
		}
	}
}

bool MarchingSquaresGrid::IsReady(const char* operation) const {
	if (m_State == State::Initialized) {
		return true;
	}
	if (!m_LoggedNotReady) {
		m_LoggedNotReady = true;
		Debug::LogWarning(std::string("[Marching Squares] ") + operation + " on grid \"" + name() + "\" " +
		                  (m_State == State::Created ? "before Initialize" : "after Unload") + " does nothing");
	}
	return false;
}

void MarchingSquaresGrid::Reset() {
	if (!IsReady("Reset")) {
		return;
	}
	m_TotalValue = 0.0f;
	const float r = m_RoundedRectangleRadius;
	const float r2 = r * r;
	const float hx = m_WorldSize.x / 2.0f;
	const float hy = m_WorldSize.y / 2.0f;
	const auto sign = [](const float v) { return v < 0.0f ? -1.0f : 1.0f; };
	for (int y = 0; y < m_MapDimensions.y; ++y) {
		for (int x = 0; x < m_MapDimensions.x; ++x) {
			float value = DEFAULT_VALUE;
			const float px = static_cast<float>(x) / static_cast<float>(m_Resolution) - hx;
			const float py = static_cast<float>(y) / static_cast<float>(m_Resolution) - hy;
			if (r2 != 0.0f && std::abs(px) > hx - r && std::abs(py) > hy - r) {
				const float qx = px - sign(px) * (hx - r);
				const float qy = py - sign(py) * (hy - r);
				value = std::min(r2 / (qx * qx + qy * qy), DEFAULT_VALUE);
			}
			m_VertexMap[SampleIndex(x, y)] = value;
			m_TotalValue += value;
		}
	}
	RefreshAllChunks();
	UpdateGrid();
}

void MarchingSquaresGrid::RefreshAllChunks() {
	if (!IsReady("RefreshAllChunks")) {
		return;
	}
	for (int slot = 0; slot < static_cast<int>(m_Chunks.size()); ++slot) {
		if (m_Chunks[static_cast<std::size_t>(slot)]) {
			m_DirtyChunks.Add(slot);
		}
	}
}

void MarchingSquaresGrid::UpdateGrid() {
	if (!IsReady("UpdateGrid")) {
		return;
	}
	for (const Engine::Handle<MarchingSquaresComponent>& handle : m_Components) {
		if (MarchingSquaresComponent* component = handle.Get()) {
			component->UpdateGrid();
		}
	}
	for (const int slot : m_DirtyChunks.Items()) {
		if (MarchingSquaresGridChunk* chunk = m_Chunks[static_cast<std::size_t>(slot)].Get()) {
			chunk->UpdateMesh();
		}
	}
	m_DirtyChunks.Clear();
}

std::size_t MarchingSquaresGrid::SampleIndex(const int x, const int y) const {
	if (x < 0 || y < 0 || x >= m_MapDimensions.x || y >= m_MapDimensions.y) {
		throw std::out_of_range("[Marching Squares] Sample (" + std::to_string(x) + ", " + std::to_string(y) +
		                        ") is outside the lattice");
	}
	return static_cast<std::size_t>(x + y * m_MapDimensions.x);
}

float MarchingSquaresGrid::GetVertex(const int x, const int y) const {
	return m_VertexMap[SampleIndex(x, y)];
}

void MarchingSquaresGrid::SetVertex(const int x, const int y, const float value) {
	m_VertexMap[SampleIndex(x, y)] = value;
}

float MarchingSquaresGrid::GetVertexValue(const int x, const int y) const {
	return static_cast<float>(GetVertexValue(GetVertex(x, y)));
}

int MarchingSquaresGrid::GetVertexValue(const float value) {
	return LatticeLayout::InsideTest(value);
}

MarchingSquaresGridChunk* MarchingSquaresGrid::GetChunk(const int cx, const int cy) const {
	if (cx < 0 || cy < 0 || cx >= m_ChunkArraySize.x || cy >= m_ChunkArraySize.y) {
		return nullptr;
	}
	return m_Chunks[static_cast<std::size_t>(cx + cy * m_ChunkArraySize.x)].Get();
}

Vector3 MarchingSquaresGrid::GetCenter() const {
	return Lattice::ChunkCenter(transform());
}

void MarchingSquaresGrid::Unload() {
	if (!IsReady("Unload")) {
		return;
	}
	for (const Engine::Handle<MarchingSquaresGridChunk>& handle : m_Chunks) {
		if (MarchingSquaresGridChunk* chunk = handle.Get()) {
			chunk->Unload();
		}
	}
	m_State = State::Unloaded;
	Destroy(&sceneObject());
}
} // namespace Tarvo::MarchingSquares

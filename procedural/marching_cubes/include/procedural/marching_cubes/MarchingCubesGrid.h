#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/render/Material.h"
#include "engine/render/ShadowCastingMode.h"
#include "procedural/lattice/DirtyChunkSet.h"

#include <memory>
#include <vector>

namespace Tarvo::MarchingCubes {
class MarchingCubesGridChunk;

/// A scalar field on a 3D lattice over a box of WorldSize, cut into chunks that each own a mesh, a renderer and a
/// mesh collider, meshed with marching cubes at the iso level 1.0. Edits mark chunks dirty; UpdateGrid re-meshes
/// only those.
class MarchingCubesGrid : public Engine::Behaviour {
public:
	enum class GridMode { Full = 0, Empty = 1 };
	/// Which faces of the lattice a chunk lies on.
	enum BorderCase : int { MX = 1, X = 2, MY = 4, Y = 8, MZ = 16, Z = 32 };

	static constexpr float DEFAULT_VALUE = 2.0f;
	static constexpr float RADIUS_SEARCH_MULTIPLIER = 1.2f;

	/// The authored settings; read by Initialize.
	struct Settings {
		bool AutoInitialize = false;
		GridMode Mode = GridMode::Full;
		Engine::Vector3 WorldSize{1.0f, 1.0f, 1.0f};
		int Resolution = 10;
		int MaxChunkSize = 5;
		/// Only its sign is used: > 0 selects the outside value 0.45 and shrinks the object's scale.
		float RoundedRectangleRadius = 0.0f;
		std::shared_ptr<Engine::Material> Material;
		Engine::ShadowCastingMode Shadows = Engine::ShadowCastingMode::Off;
	};
	/// Takes the settings; changes after Initialize reach only what reads them later (material, shadows).
	void Configure(const Settings& settings);

	/// Builds the lattice and the chunks and resets the content; once. Refused, with an error naming the grid, for
	/// a resolution or chunk size below 1 or a world size not above 0.
	void Initialize();
	/// Every sample to the mode's value, every chunk re-meshed. Throws "[Marching Cubes] Unexpected Grid Mode" for
	/// a mode other than Full and Empty.
	void Reset();
	/// Re-meshes the dirty chunks in the order they were marked, then forgets them. An exception while re-meshing
	/// leaves the set as it was and goes on to the caller.
	void UpdateGrid();
	/// Marks every chunk dirty, without re-meshing.
	void RefreshAllChunks();
	/// Empties the sphere (world centre, world radius; the object's rotation and scale do not enter) and marks the
	/// chunks holding the visited samples; true always. A radius not above 0 or a non-finite centre edits nothing.
	bool Dig(const Engine::Vector3& center, float radius);
	/// Fills the sphere; as Dig.
	bool Fill(const Engine::Vector3& center, float radius);
	/// Every sample v becomes 2 − v; marks nothing and re-meshes nothing.
	void Reverse();

	/// The sample, or the outside value for an index outside the lattice.
	[[nodiscard]] float GetVertex(int x, int y, int z) const;
	/// The inside test of the sample (0 or 1).
	[[nodiscard]] float GetVertexValue(int x, int y, int z) const;
	[[nodiscard]] static int GetVertexValue(float value);
	/// Inside samples strictly within the sphere; 0 before Initialize.
	[[nodiscard]] float GetValueInsideSphere(const Engine::Vector3& center, float radius) const;
	/// That count over every sample of the lattice.
	[[nodiscard]] float GetNormalizedValueInsideSphere(const Engine::Vector3& center, float radius) const;
	/// Mean of the world bounds centres of the chunk renderers with a non-empty box; not a number when none has.
	[[nodiscard]] Engine::Vector3 GetCenter() const;
	/// Destroys every chunk's mesh, then the grid's object (at the end of the frame).
	void Unload();

	[[nodiscard]] const Engine::Vector3& WorldSize() const { return m_WorldSize; }
	[[nodiscard]] const std::shared_ptr<Engine::Material>& Material() const { return m_Material; }
	[[nodiscard]] Engine::ShadowCastingMode Shadows() const { return m_Shadows; }
	[[nodiscard]] const Engine::Vector3Int& MapDimensions() const { return m_MapDimensions; }
	[[nodiscard]] const Engine::Vector3Int& ChunkArraySize() const { return m_ChunkArraySize; }
	/// The chunk at [cx, cy, cz], or null outside the chunk array.
	[[nodiscard]] MarchingCubesGridChunk* GetChunk(int cx, int cy, int cz) const;
	[[nodiscard]] bool IsInitialized() const { return m_State == State::Initialized; }

	/// Border flags of a chunk: per axis the lower flag at index 0, the upper one when size − offset is the index.
	[[nodiscard]] static int ComputeBorderCase(const Engine::Vector3Int& index, const Engine::Vector3Int& size,
	                                           int offset);
	[[nodiscard]] static int ComputeBorderCase(int index, int size, int offset);
	/// Writes a sample without a range check.
	void SetVertex(int x, int y, int z, float value);

	void Awake() override;
	/// A copy carries the settings only: it has no lattice or chunks of its own until it initialises.
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override;

private:
	enum class State { Created, Initialized, Unloaded };
	using NewValueGetter = float (*)(float potentialNewValue, float oldValue, float refValue);

	[[nodiscard]] bool IsReady(const char* operation) const;
	[[nodiscard]] bool IsEditable(const Engine::Vector3& center, float radius, const char* operation) const;
	[[nodiscard]] float OutsideValue() const;
	[[nodiscard]] float DefaultValue() const;
	[[nodiscard]] Engine::Vector3 LatticeCenter(const Engine::Vector3& center) const;
	void EditSphere(const Engine::Vector3& center, float radius, NewValueGetter rule);
	void MarkChunksHolding(int x, int y, int z);
	void CreateChunks();
	[[nodiscard]] int ChunkSlot(int cx, int cy, int cz) const;

	bool m_AutoInitialize = false;
	GridMode m_GridMode = GridMode::Full;
	Engine::Vector3 m_WorldSize{1.0f, 1.0f, 1.0f};
	int m_Resolution = 10;
	int m_MaxChunkSize = 5;
	float m_RoundedRectangleRadius = 0.0f;
	std::shared_ptr<Engine::Material> m_Material;
	Engine::ShadowCastingMode m_Shadows = Engine::ShadowCastingMode::Off;

	Engine::Vector3Int m_MapDimensions;
	std::vector<float> m_VertexMap;
	std::vector<Engine::Handle<MarchingCubesGridChunk>> m_Chunks;
	Engine::Vector3Int m_ChunkArraySize;
	Lattice::DirtyChunkSet m_DirtyChunks;
	State m_State = State::Created;
	mutable bool m_LoggedNotReady = false;
};
} // namespace Tarvo::MarchingCubes

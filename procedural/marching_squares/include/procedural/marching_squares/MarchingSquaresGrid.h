#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/ShadowCastingMode.h"
#include "procedural/lattice/DirtyChunkSet.h"

#include <memory>
#include <vector>

namespace Tarvo::MarchingSquares {
class MarchingSquaresComponent;
class MarchingSquaresGridChunk;

/// A destructible plate: a scalar field on a 2D lattice over WorldSize (local x and y), cut into chunks meshed with
/// marching squares at the iso level 1.0. Digs report the matter they remove; UpdateGrid re-meshes the dirty chunks.
class MarchingSquaresGrid : public Engine::Behaviour {
public:
	static constexpr float DEFAULT_VALUE = 2.0f;

	/// The authored settings; read when the object wakes.
	struct Settings {
		Engine::Vector2 WorldSize{1.0f, 1.0f};
		int Resolution = 10;
		int MaxChunkSize = 5;
		/// Corner radius in world units; 0 gives square corners.
		float RoundedRectangleRadius = 0.0f;
		std::shared_ptr<Engine::Material> Material;
		Engine::ShadowCastingMode CastShadows = Engine::ShadowCastingMode::Off;
		bool AddCollider = true;
	};
	/// Takes the settings; set them while the object is inactive, before it wakes and initialises.
	void Configure(const Settings& settings);

	/// Builds lattice, chunks and add-ons, then resets; run when the object wakes. Refused, with an error naming the
	/// grid, for a resolution or chunk size below 1 or a world size not above 0.
	void Initialize();
	/// Refills the plate (rounded corners when the radius is not 0), recomputes TotalValue and re-meshes all.
	void Reset();
	/// The add-ons' UpdateGrid in order, then the dirty chunks re-meshed in the order they were marked.
	void UpdateGrid();
	void RefreshAllChunks();
	/// Carves a disk (world centre, world radius); returns the change of matter (0 or less), also added to
	/// TotalValue. A radius not above 0 or a non-finite centre carves nothing and returns 0.
	float Dig(const Engine::Vector3& center, float radius);
	/// Carves a rectangle of worldSize turned clockwise by angle degrees; as the disk.
	float Dig(const Engine::Vector3& center, const Engine::Vector2& worldSize, float angle);
	/// The sum of (value − threshold) over samples of at least threshold within the disk.
	[[nodiscard]] float GetMatterInsideDisk(const Engine::Vector3& center, float radius, float threshold) const;

	/// The sample; throws std::out_of_range naming the index outside the lattice.
	[[nodiscard]] float GetVertex(int x, int y) const;
	/// Writes the sample (TotalValue untouched); throws std::out_of_range outside the lattice.
	void SetVertex(int x, int y, float value);
	[[nodiscard]] float GetVertexValue(int x, int y) const;
	[[nodiscard]] static int GetVertexValue(float value);
	/// Mean of the world bounds centres of the chunk renderers with a non-empty box; not a number when none has.
	[[nodiscard]] Engine::Vector3 GetCenter() const;
	/// Destroys each chunk's mesh, then the grid's object (at the end of the frame).
	void Unload();

	[[nodiscard]] const Engine::Vector2& WorldSize() const { return m_WorldSize; }
	[[nodiscard]] const std::shared_ptr<Engine::Material>& Material() const { return m_Material; }
	[[nodiscard]] Engine::ShadowCastingMode CastShadows() const { return m_CastShadows; }
	[[nodiscard]] bool AddCollider() const { return m_AddCollider; }
	[[nodiscard]] const Engine::Vector2Int& MapDimensions() const { return m_MapDimensions; }
	[[nodiscard]] const Engine::Vector2Int& ChunkArraySize() const { return m_ChunkArraySize; }
	[[nodiscard]] float TotalValue() const { return m_TotalValue; }
	/// Every sample, (x, y) at x + y × MapDimensions().x; for passes over the whole plate.
	[[nodiscard]] const std::vector<float>& VertexMap() const { return m_VertexMap; }
	/// The chunk at [cx, cy], or null outside the chunk array.
	[[nodiscard]] MarchingSquaresGridChunk* GetChunk(int cx, int cy) const;
	[[nodiscard]] bool IsInitialized() const { return m_State == State::Initialized; }

	void Awake() override;
	/// A copy carries the settings only: it has no lattice or chunks of its own until it initialises.
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override;

private:
	enum class State { Created, Initialized, Unloaded };

	[[nodiscard]] bool IsReady(const char* operation) const;
	[[nodiscard]] bool IsEditable(const Engine::Vector3& center, float size, const char* operation) const;
	[[nodiscard]] Engine::Vector2 PlateCoordinates(const Engine::Vector3& center) const;
	[[nodiscard]] std::size_t SampleIndex(int x, int y) const;
	/// Lowers the sample to value when that is below it, marks its chunks, and gives the change.
	float Carve(int x, int y, float value);
	void MarkChunksHolding(int x, int y);
	void CreateChunks();

	Engine::Vector2 m_WorldSize{1.0f, 1.0f};
	int m_Resolution = 10;
	int m_MaxChunkSize = 5;
	float m_RoundedRectangleRadius = 0.0f;
	std::shared_ptr<Engine::Material> m_Material;
	Engine::ShadowCastingMode m_CastShadows = Engine::ShadowCastingMode::Off;
	bool m_AddCollider = true;

	Engine::Vector2Int m_MapDimensions;
	std::vector<float> m_VertexMap;
	std::vector<Engine::Handle<MarchingSquaresGridChunk>> m_Chunks;
	Engine::Vector2Int m_ChunkArraySize;
	Lattice::DirtyChunkSet m_DirtyChunks;
	std::vector<Engine::Handle<MarchingSquaresComponent>> m_Components;
	float m_TotalValue = 0.0f;
	State m_State = State::Created;
	mutable bool m_LoggedNotReady = false;
};
} // namespace Tarvo::MarchingSquares

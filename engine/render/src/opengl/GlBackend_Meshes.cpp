// Vertex data: meshes copied to the GPU and the per-instance matrices of a batch.
#include "opengl/GlBackend.h"

#include <algorithm>
#include <cstring>

namespace Engine::Detail {
namespace {
// Position 3, normal 3, UV 2, colour 4 and tangent 4.
constexpr int VERTEX_FLOATS = 16;
// Object-to-world matrix (16 floats) then the normal matrix (9).
constexpr int INSTANCE_FLOATS = 25;
// A matrix attribute takes one location per column, so the object matrix fills 5 to 8 and the
// normal matrix 9 to 11, after the mesh's own 0 to 4. The vertex shaders have to use the same
// numbers.
constexpr GLuint OBJECT_TO_WORLD_LOCATION = 5;
constexpr GLuint NORMAL_TO_WORLD_LOCATION = 9;

void AppendInstance(const Matrix4x4& objectToWorld, std::vector<float>& data) {
	data.insert(data.end(), objectToWorld.m, objectToWorld.m + 16);
	// Normals go through the inverse transpose so that unevenly scaled objects still light correctly.
	const Matrix4x4 normal = objectToWorld.inverse().transpose();
	// Only the upper left 3 by 3 part is kept, written column by column because PointInstances
	// reads each column as one attribute.
	for (int column = 0; column < 3; ++column) {
		for (int row = 0; row < 3; ++row) {
			data.push_back(normal(row, column));
		}
	}
}
} // namespace

// Returns the GPU copy at once when its version matches, and otherwise uploads the whole mesh
// again. An upload ends with no vertex array bound, so callers must bind the mesh's array after
// this call.
GlBackend::GlMesh& GlBackend::MeshFor(const Mesh& mesh) {
	GlMesh& target = m_Meshes[mesh.AssetId()];
	if (target.Version == mesh.Version()) {
		return target;
	}
	// The names are made once and reused by later uploads, which only replace the contents.
	if (target.VertexArray == 0) {
		glGenVertexArrays(1, &target.VertexArray);
		glGenBuffers(1, &target.Vertices);
		glGenBuffers(1, &target.Indices);
	}
	target.Version = mesh.Version();
	std::vector<float> vertices(static_cast<std::size_t>(mesh.vertexCount()) * VERTEX_FLOATS);
	for (int i = 0; i < mesh.vertexCount(); ++i) {
		float* vertex = vertices.data() + static_cast<std::size_t>(i) * VERTEX_FLOATS;
		const Vector3& position = mesh.vertices()[i];
		// An empty stream gets a default value for every vertex. A stream that is not empty is
		// read with the vertex index, so it needs an entry for each vertex.
		const Vector3 normal = mesh.normals().empty() ? Vector3::back : mesh.normals()[i];
		const Vector2 uv = mesh.uv().empty() ? Vector2{} : mesh.uv()[i];
		const Color color = mesh.colors().empty() ? Color::white : mesh.colors()[i];
		const Vector4 tangent = mesh.tangents().empty() ? Vector4{1.0f, 0.0f, 0.0f, 1.0f} : mesh.tangents()[i];
		const float values[VERTEX_FLOATS] = {position.x, position.y, position.z, normal.x, normal.y, normal.z,
		                                     uv.x,       uv.y,       color.r,    color.g,  color.b,  color.a,
		                                     tangent.x,  tangent.y,  tangent.z,  tangent.w};
		std::memcpy(vertex, values, sizeof(values));
	}
	// All submeshes share one index buffer. Two submeshes of 6 and 3 indices are recorded as (0,
	// 6) and (6, 3).
	std::vector<GLuint> indices;
	target.SubMeshes.clear();
	for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
		const std::span<const int> part = mesh.GetIndices(subMesh);
		target.SubMeshes.emplace_back(indices.size(), part.size());
		indices.insert(indices.end(), part.begin(), part.end());
	}
	// The vertex array remembers the index buffer and the attribute pointers, so it must be bound
	// before they are set.
	glBindVertexArray(target.VertexArray);
	glBindBuffer(GL_ARRAY_BUFFER, target.Vertices);
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
	             GL_STATIC_DRAW);
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, target.Indices);
	glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
	             GL_STATIC_DRAW);
	// Floats per attribute in the order packed above, which puts them at float offsets 0, 3, 6, 8
	// and 12.
	const GLint sizes[] = {3, 3, 2, 4, 4};
	std::size_t offset = 0;
	for (GLuint location = 0; location < 5; ++location) {
		glEnableVertexAttribArray(location);
		glVertexAttribPointer(location, sizes[location], GL_FLOAT, GL_FALSE, VERTEX_FLOATS * sizeof(float),
		                      reinterpret_cast<const void*>(offset * sizeof(float)));
		offset += static_cast<std::size_t>(sizes[location]);
	}
	// A divisor of 1 moves these attributes on once per instance instead of once per vertex. Their
	// pointers are left to PointInstances, as they change with each batch.
	for (GLuint location = OBJECT_TO_WORLD_LOCATION; location < NORMAL_TO_WORLD_LOCATION + 3; ++location) {
		glEnableVertexAttribArray(location);
		glVertexAttribDivisor(location, 1);
	}
	glBindVertexArray(0);
	return target;
}

// Replaces all earlier instance data, keeping the order of the records so that a record's index is
// also its instance index.
void GlBackend::UploadInstances(const std::span<const DrawRecord> draws) {
	m_InstanceData.clear();
	m_InstanceData.reserve(draws.size() * INSTANCE_FLOATS);
	for (const DrawRecord& draw : draws) {
		AppendInstance(draw.ObjectToWorld, m_InstanceData);
	}
	glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
	const std::size_t bytes = m_InstanceData.size() * sizeof(float);
	if (bytes > m_InstanceCapacity) {
		// At least doubling avoids a slightly larger store each frame: from 1000 bytes, a need of
		// 1200 gives 2000 and a need of 5000 gives 5000.
		m_InstanceCapacity = std::max(bytes, m_InstanceCapacity * 2);
	}
	// Orphaning the store keeps the driver from waiting on last frame's draws.
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceCapacity), nullptr, GL_STREAM_DRAW);
	glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_InstanceData.data());
}

// Changes the vertex array bound at the time, so the mesh's array must be bound first. Each
// pointer also captures the buffer bound to GL_ARRAY_BUFFER, hence the bind here.
void GlBackend::PointInstances(const std::size_t firstInstance) {
	glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
	// One instance takes 100 bytes, so instance 3 starts at byte 300.
	const std::size_t base = firstInstance * INSTANCE_FLOATS * sizeof(float);
	constexpr GLsizei STRIDE = INSTANCE_FLOATS * sizeof(float);
	for (GLuint column = 0; column < 4; ++column) {
		glVertexAttribPointer(OBJECT_TO_WORLD_LOCATION + column, 4, GL_FLOAT, GL_FALSE, STRIDE,
		                      reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
	}
	// The normal matrix follows the 16 floats of the object matrix, so its columns lie 64, 76 and
	// 88 bytes into the instance.
	for (GLuint column = 0; column < 3; ++column) {
		glVertexAttribPointer(NORMAL_TO_WORLD_LOCATION + column, 3, GL_FLOAT, GL_FALSE, STRIDE,
		                      reinterpret_cast<const void*>(base + (16 + column * 3) * sizeof(float)));
	}
}
} // namespace Engine::Detail

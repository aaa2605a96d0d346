/*
 * Generates box, sphere, cylinder, capsule and plane meshes with normals, uvs and tangents. Each
 * shape adds flat grids, surfaces of revolution or discs to a Builder, whose Build moves the
 * collected arrays into a new Mesh. Triangles are wound clockwise as seen from outside throughout,
 * to match the normals. Segment and cell counts are raised to a usable minimum by the public
 * functions, since the Builder divides by them unchecked.
 */
#include "engine/render/PrimitiveMesh.h"

#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {
// Positions, Normals and Uv grow together through Add, so one index serves all three. Build moves
// the arrays out, so a Builder makes one mesh.
struct Builder {
	std::vector<Vector3> Positions;
	std::vector<Vector3> Normals;
	std::vector<Vector2> Uv;
	std::vector<int> Triangles;

	int Add(const Vector3& position, const Vector3& normal, const Vector2& uv) {
		Positions.push_back(position);
		Normals.push_back(normal);
		Uv.push_back(uv);
		return static_cast<int>(Positions.size()) - 1;
	}
	// Corners given clockwise as seen from outside.
	void Quad(const int a, const int b, const int c, const int d) {
		// Splits the quad along a to c: corners 0, 1, 2, 3 become 0, 1, 2 and 0, 2, 3.
		Triangles.insert(Triangles.end(), {a, b, c, a, c, d});
	}

	// A flat grid facing normal, spanning centre ± right ± up; right and up as a viewer facing it sees them.
	void Patch(const Vector3& centre, const Vector3& right, const Vector3& up, const Vector3& normal, const int cells) {
		// Offsets the indices, so several patches can go into the same arrays.
		const int first = static_cast<int>(Positions.size());
		for (int row = 0; row <= cells; ++row) {
			for (int column = 0; column <= cells; ++column) {
				const float u = static_cast<float>(column) / static_cast<float>(cells);
				const float v = static_cast<float>(row) / static_cast<float>(cells);
				// Maps 0..1 to -1..1: with 2 cells, u is 0, 0.5 and 1, which puts the columns at
				// -right, centre and +right.
				Add(centre + right * (u * 2.0f - 1.0f) + up * (v * 2.0f - 1.0f), normal, {u, v});
			}
		}
		for (int row = 0; row < cells; ++row) {
			for (int column = 0; column < cells; ++column) {
				// A row holds cells + 1 vertices. With 2 cells and first = 0, row 1, column 0 has
				// bottomLeft 3 and topLeft 6, giving the quad 6, 7, 4, 3.
				const int bottomLeft = first + row * (cells + 1) + column;
				const int topLeft = bottomLeft + cells + 1;
				Quad(topLeft, topLeft + 1, bottomLeft + 1, bottomLeft);
			}
		}
	}

	// One ring of a surface of revolution around Y: radius, height and the profile's normal (radial, vertical).
	struct Ring {
		float Radius;
		float Y;
		Vector2 Normal;
	};
	// Rings from top to bottom, joined side by side; angle 0 is +X, turning towards +Z.
	void Lathe(const std::vector<Ring>& rings, const int segments) {
		const int first = static_cast<int>(Positions.size());
		for (std::size_t ring = 0; ring < rings.size(); ++ring) {
			const Ring& r = rings[ring];
			// Runs from 1 at the top ring to 0 at the bottom one, and needs at least two rings to
			// avoid dividing by zero.
			const float v = 1.0f - static_cast<float>(ring) / static_cast<float>(rings.size() - 1);
			// The last vertex repeats the position of the first with u = 1 instead of 0, so the
			// texture does not run backwards across the seam. Four segments therefore take 5
			// vertices per ring.
			for (int segment = 0; segment <= segments; ++segment) {
				const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / segments;
				const float c = std::cos(angle);
				const float s = std::sin(angle);
				Add({r.Radius * c, r.Y, r.Radius * s}, Vector3{r.Normal.x * c, r.Normal.y, r.Normal.x * s}.normalized(),
				    {static_cast<float>(segment) / segments, v});
			}
		}
		for (int ring = 0; ring + 1 < static_cast<int>(rings.size()); ++ring) {
			for (int segment = 0; segment < segments; ++segment) {
				const int topLeft = first + ring * (segments + 1) + segment;
				const int bottomLeft = topLeft + segments + 1;
				Quad(topLeft, topLeft + 1, bottomLeft + 1, bottomLeft);
			}
		}
	}

	// A flat disc at height y facing up (facingUp) or down.
	void Cap(const float radius, const float y, const bool facingUp, const int segments) {
		const Vector3 normal = facingUp ? Vector3::up : Vector3::down;
		const int centre = Add({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
		// The rim has vertices of its own, because the side's vertices at the same place carry
		// outward normals and the edge has to stay sharp.
		const int first = static_cast<int>(Positions.size());
		for (int segment = 0; segment <= segments; ++segment) {
			const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / segments;
			const float c = std::cos(angle);
			const float s = std::sin(angle);
			Add({radius * c, y, radius * s}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
		}
		for (int segment = 0; segment < segments; ++segment) {
			// Angles grow anticlockwise seen from above, clockwise seen from below.
			if (facingUp) {
				Triangles.insert(Triangles.end(), {centre, first + segment + 1, first + segment});
			} else {
				Triangles.insert(Triangles.end(), {centre, first + segment, first + segment + 1});
			}
		}
	}

	std::shared_ptr<Mesh> Build(const char* name) {
		auto mesh = std::make_shared<Mesh>();
		mesh->SetName(name);
		// Positions go in first, since the mesh checks the other channels and the indices against
		// their count. Tangents come last because they read normals, uvs and triangles.
		mesh->SetVertices(std::move(Positions));
		mesh->SetNormals(std::move(Normals));
		mesh->SetUVs(std::move(Uv));
		mesh->SetTriangles(std::move(Triangles));
		mesh->RecalculateTangents();
		return mesh;
	}
};

// Rings of a half-sphere of radius around a centre height, from its pole to its equator.
void AddHemisphere(std::vector<Builder::Ring>& rings, const float radius, const float centre, const bool top,
                   const int steps) {
	for (int step = 0; step <= steps; ++step) {
		// The top half runs from pole to equator and the bottom half from equator to pole, so both
		// give Lathe its rings from top to bottom. With 2 steps the angles are 0, 45, 90 and then
		// 90, 45, 0 degrees.
		const float polar = 0.5f * std::numbers::pi_v<float> * static_cast<float>(top ? step : steps - step) / steps;
		const float sine = std::sin(polar);
		const float cosine = top ? std::cos(polar) : -std::cos(polar);
		rings.push_back({radius * sine, centre + radius * cosine, {sine, cosine}});
	}
}
} // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Box(const Vector3& size) {
	const Vector3 half = size * 0.5f;
	const Vector3 x{half.x, 0.0f, 0.0f};
	const Vector3 y{0.0f, half.y, 0.0f};
	const Vector3 z{0.0f, 0.0f, half.z};
	Builder builder;
	// The right axis flips between opposite sides, as a viewer facing each one sees it, which
	// keeps the winding outward. Faces share no vertices, so the box has 6 * 4 = 24.
	builder.Patch(-z, x, y, Vector3::back, 1);
	builder.Patch(z, -x, y, Vector3::forward, 1);
	builder.Patch(x, z, y, Vector3::right, 1);
	builder.Patch(-x, -z, y, Vector3::left, 1);
	builder.Patch(y, x, z, Vector3::up, 1);
	builder.Patch(-y, x, -z, Vector3::down, 1);
	return builder.Build("Box");
}

std::shared_ptr<Mesh> PrimitiveMesh::Sphere(const float radius, const int longitude, const int latitude) {
	const int around = std::max(longitude, 3);
	// Two steps are the least that give a ring between the poles, at 0, 90 and 180 degrees.
	const int steps = std::max(latitude, 2);
	std::vector<Builder::Ring> rings;
	for (int step = 0; step <= steps; ++step) {
		const float polar = std::numbers::pi_v<float> * static_cast<float>(step) / steps;
		rings.push_back({radius * std::sin(polar), radius * std::cos(polar), {std::sin(polar), std::cos(polar)}});
	}
	Builder builder;
	builder.Lathe(rings, around);
	return builder.Build("Sphere");
}

std::shared_ptr<Mesh> PrimitiveMesh::Cylinder(const float radius, const float height, const int segments) {
	const int around = std::max(segments, 3);
	const float half = height * 0.5f;
	Builder builder;
	builder.Lathe({{radius, half, {1.0f, 0.0f}}, {radius, -half, {1.0f, 0.0f}}}, around);
	builder.Cap(radius, half, true, around);
	builder.Cap(radius, -half, false, around);
	return builder.Build("Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMesh::Capsule(const float radius, const float height, const int segments) {
	const int around = std::max(segments, 3);
	// The height includes both round ends: radius 0.5 and height 2 give 0.5, so the top pole is at
	// 0.5 + 0.5 = 1. A height below twice the radius gives 0, which makes a sphere.
	const float straight = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
	const int steps = std::max(around / 4, 2);
	std::vector<Builder::Ring> rings;
	AddHemisphere(rings, radius, straight, true, steps);
	// The two equator rings are both kept, and Lathe joins them into the straight side.
	AddHemisphere(rings, radius, -straight, false, steps);
	Builder builder;
	builder.Lathe(rings, around);
	return builder.Build("Capsule");
}

std::shared_ptr<Mesh> PrimitiveMesh::Plane(const Vector2& size, const int cells) {
	Builder builder;
	// The grid's up axis is +Z here, so v grows along Z and the plane faces +Y.
	builder.Patch(Vector3::zero, {size.x * 0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, size.y * 0.5f}, Vector3::up,
	              std::max(cells, 1));
	return builder.Build("Plane");
}
} // namespace Engine

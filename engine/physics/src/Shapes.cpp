/*
 * Turns a collider component and its object's scale into a Bullet shape, and holds the setters
 * that change what gets built. BuildShape picks the branch by runtime type and passes the absolute
 * scale on to BuildCapsule or BuildMesh. A concave mesh shape points into triangle data kept in
 * ColliderState, so that state must outlive the shape. The result is null for an unknown collider
 * type or a mesh without a usable triangle.
 */
#include "PhysicsWorld.h"

#include "BulletConvert.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Hull margins grow the shape outwards; keep them small so hulls touch where their vertices say.
constexpr float HULL_MARGIN = 0.001f;

Vector3 Absolute(const Vector3& value) {
	return {std::fabs(value.x), std::fabs(value.y), std::fabs(value.z)};
}

float LargestOf(const Vector3& value) {
	return std::max({value.x, value.y, value.z});
}

std::unique_ptr<btCollisionShape> BuildCapsule(const CapsuleCollider& capsule, const Vector3& scale) {
	// The enumerator's value indexes the scale, so X, Y and Z must stay 0, 1 and 2.
	const int axis = static_cast<int>(capsule.direction());
	float across = 0.0f;
	for (int other = 0; other < 3; ++other) {
		if (other != axis) {
			across = std::max(across, scale[other]);
		}
	}
	const float radius = capsule.radius() * across;
	// The collider's height includes both caps, while Bullet takes the cylinder between them. With
	// radius 0.5, height 2, direction Y and scale (2, 1, 1) the radius becomes 1 and the cylinder
	// 0, which is a sphere; the max keeps it from going negative.
	const float height = std::max(capsule.height() * scale[axis], 2.0f * radius);
	const float cylinder = height - 2.0f * radius;
	switch (capsule.direction()) {
	case CapsuleCollider::Direction::X: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
	case CapsuleCollider::Direction::Z: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
	case CapsuleCollider::Direction::Y: break;
	}
	return std::make_unique<btCapsuleShape>(radius, cylinder);
}

std::unique_ptr<btCollisionShape> BuildMesh(const MeshCollider& collider, const Vector3& scale,
                                            Detail::ColliderState& state) {
	const MeshData& mesh = collider.sharedMesh();
	const auto scaled = [&](const std::uint32_t index) {
		return Detail::ToBullet(Vector3::Scale(mesh.vertices[index], scale));
	};
	auto triangles = std::make_unique<btTriangleMesh>();
	bool dropped = false;
	// One or two indices left over at the end form no triangle and are ignored: 7 indices give i =
	// 0 and 3.
	for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
		const std::uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
		if (a >= mesh.vertices.size() || b >= mesh.vertices.size() || c >= mesh.vertices.size()) {
			dropped = true;
			continue;
		}
		triangles->addTriangle(scaled(a), scaled(b), scaled(c));
	}
	if (!state.warnedEmptyMesh && (dropped || triangles->getNumTriangles() == 0)) {
		state.warnedEmptyMesh = true;
		Log::Write(LogType::Warning, "[Physics] Mesh collider '" + collider.name() +
		                                 "' has triangles outside its vertex list or none at all; they are left out");
	}
	if (triangles->getNumTriangles() == 0) {
		return nullptr;
	}
	if (collider.convex()) {
		auto hull = std::make_unique<btConvexHullShape>();
		for (const std::uint32_t index : mesh.triangles) {
			if (index < mesh.vertices.size()) {
				// False puts off the bounds update for each point; recalcLocalAabb does it once
				// after the loop.
				hull->addPoint(scaled(index), false);
			}
		}
		hull->recalcLocalAabb();
		hull->setMargin(HULL_MARGIN);
		return hull;
	}
	// The shape keeps a plain pointer to the triangles. Moving the unique_ptr into the state
	// changes the owner, not the address, so the pointer stays good.
	auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
	state.mesh = std::move(triangles);
	return shape;
}
} // namespace

namespace Detail {
std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, const Vector3& objectScale,
                                             ColliderState& state) {
	const Vector3 scale = Absolute(objectScale);
	// Frees the triangles of an earlier build, so a mesh shape made from the same state must be
	// out of use by now.
	state.mesh.reset();
	if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
		const Vector3 halfSize = Vector3::Scale(box->size(), scale) * 0.5f;
		auto shape = std::make_unique<btBoxShape>(ToBullet(halfSize));
		// The margin sits inside a box; thin boxes need a thinner one to keep a positive core.
		shape->setMargin(std::min(shape->getMargin(), std::min({halfSize.x, halfSize.y, halfSize.z}) * 0.5f));
		return shape;
	}
	if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
		// A sphere cannot stretch, so the largest scale counts: radius 0.5 at scale (1, 3, 2)
		// gives 1.5.
		return std::make_unique<btSphereShape>(sphere->radius() * LargestOf(scale));
	}
	if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
		return BuildCapsule(*capsule, scale);
	}
	if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
		return BuildMesh(*mesh, scale, state);
	}
	return nullptr;
}

// Returns the centre as stored, without the object's scale. Mesh colliders get zero, as their
// vertices already say where they lie.
Vector3 ColliderCenter(const Collider& collider) {
	if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
		return box->center();
	}
	if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
		return sphere->center();
	}
	if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
		return capsule->center();
	}
	return Vector3::zero;
}
} // namespace Detail

void BoxCollider::SetCenter(const Vector3& center) {
	m_Center = center;
	MarkShapeChanged();
}
void BoxCollider::SetSize(const Vector3& size) {
	m_Size = Absolute(size);
	MarkShapeChanged();
}
void SphereCollider::SetCenter(const Vector3& center) {
	m_Center = center;
	MarkShapeChanged();
}
void SphereCollider::SetRadius(const float radius) {
	m_Radius = std::fabs(radius);
	MarkShapeChanged();
}
void CapsuleCollider::SetCenter(const Vector3& center) {
	m_Center = center;
	MarkShapeChanged();
}
void CapsuleCollider::SetRadius(const float radius) {
	m_Radius = std::fabs(radius);
	MarkShapeChanged();
}
// Height is not checked against the radius here; BuildCapsule does that, so the two setters can be
// called in either order.
void CapsuleCollider::SetHeight(const float height) {
	m_Height = std::fabs(height);
	MarkShapeChanged();
}
void CapsuleCollider::SetDirection(const Direction direction) {
	m_Direction = direction;
	MarkShapeChanged();
}
// Indices are not checked here; BuildMesh drops the triangles that point past the vertices.
void MeshCollider::SetSharedMesh(MeshData mesh) {
	m_Mesh = std::move(mesh);
	MarkShapeChanged();
}
void MeshCollider::SetConvex(const bool convex) {
	m_Convex = convex;
	MarkShapeChanged();
}
} // namespace Engine

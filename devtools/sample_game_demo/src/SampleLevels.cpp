/*
 * Registers two level templates whose builders assemble a level from primitive meshes. Each
 * builder passes its colours, piece mesh and piece height to one shared layout routine, so the
 * levels differ in look but not in arrangement. The four pieces of a level share one mesh, while
 * each gets a material of its own.
 */
#include "SampleLevels.h"

#include "devtools/sample_game_demo/SampleGameScenes.h"

#include "devtools/sample_ui/SampleUi.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

#include <memory>
#include <string>

namespace Quennel::GameTemplate::Snippets::Demo::Detail {
namespace {
using Tarvo::Samples::SampleUi::Coloured;

// PieceHeight has to equal the height of the Piece mesh. It is not measured from the mesh, and the
// layout uses it to stand the pieces on the ground.
struct LevelLook {
	Engine::Color Ground;
	Engine::Color Pieces;
	std::shared_ptr<Engine::Mesh> Piece;
	float PieceHeight;
};

void AddMesh(Engine::Transform& parent, const std::string& name, const std::shared_ptr<Engine::Mesh>& mesh,
             const Engine::Color& colour, const Engine::Vector3& position) {
	Engine::SceneObject& object = Engine::SceneObject::Create(name);
	object.transform().SetParent(&parent, false);
	// Set after parenting and in local space, so positions are relative to the level's root
	// wherever that is placed.
	object.transform().SetLocalPosition(position);
	object.AddComponent<Engine::MeshFilter>().SetMesh(mesh);
	object.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Coloured(colour));
}

// A ground strip running away from the camera with two rows of pieces along it.
Engine::SceneObject& BuildLevel(const std::string_view name, const LevelLook& look) {
	Engine::SceneObject& root = Engine::SceneObject::Create(std::string(name));
	// The slab is 0.2 thick and centred at y = -0.1, which puts its top at y = 0. Centred at z = 5
	// with a length of 18, it runs from z = -4 to z = 14.
	AddMesh(root.transform(), "Ground", Engine::PrimitiveMesh::Box({6.0f, 0.2f, 18.0f}), look.Ground,
	        {0.0f, -0.1f, 5.0f});
	// Pieces 0 to 3 land at z = 1.5, 4.5, 7.5 and 10.5, with x alternating between -1.5 and 1.5,
	// inside the ground's half-width of 3.
	for (int i = 0; i < 4; ++i) {
		const float z = 1.5f + 3.0f * static_cast<float>(i);
		const float x = i % 2 == 0 ? -1.5f : 1.5f;
		AddMesh(root.transform(), "Piece" + std::to_string(i), look.Piece, look.Pieces,
		        {x, look.PieceHeight / 2.0f, z});
	}
	return root;
}
} // namespace

void RegisterSampleLevels() {
	// The look is put together inside the builder, so each run asks for its mesh afresh and the
	// lambda captures nothing.
	Engine::Templates::Register(std::string(SampleGameScenes::FIRST_LEVEL), []() -> Engine::SceneObject& {
		return BuildLevel(SampleGameScenes::FIRST_LEVEL, {{0.3f, 0.62f, 0.32f, 1.0f},
		                                                  {0.86f, 0.3f, 0.26f, 1.0f},
		                                                  Engine::PrimitiveMesh::Box({1.2f, 1.2f, 1.2f}),
		                                                  1.2f});
	});
	Engine::Templates::Register(std::string(SampleGameScenes::SECOND_LEVEL), []() -> Engine::SceneObject& {
		// The height 2.4 is given twice, to the cylinder and as PieceHeight. Change both together,
		// or the pillars float or sink: half of it, 1.2, is their centre's height.
		return BuildLevel(SampleGameScenes::SECOND_LEVEL, {{0.26f, 0.42f, 0.72f, 1.0f},
		                                                   {0.96f, 0.8f, 0.25f, 1.0f},
		                                                   Engine::PrimitiveMesh::Cylinder(0.5f, 2.4f),
		                                                   2.4f});
	});
}
} // namespace Quennel::GameTemplate::Snippets::Demo::Detail

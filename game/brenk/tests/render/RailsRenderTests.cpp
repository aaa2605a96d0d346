/*
 * Renders a generated rail through the game's own camera rig and checks one pixel to prove that
 * the mesh is drawn. The fixture first sets up a level whose PathMesh is there for the generator
 * to fill, then a rail object carrying the path, the generator and the link spawner. The test lets
 * these start, builds the mesh, and only then renders. The same camera that draws the frame also
 * projects a point of the centre beam to the pixel that is examined.
 */
#include "game/brenk/AuthoredTypes.h"
#include "game/brenk/BezierPathSpawner.h"
#include "game/brenk/LevelInfo_Brenk.h"
#include "game/brenk/Library.h"
#include "game/brenk/RailMeshGenerator.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/RenderTest.h"

#include <cmath>

namespace {
using Engine::Vector3;

class RailsRender : public Engine::Testing::RenderTest {
protected:
	static constexpr int SCREEN_WIDTH = 270;
	static constexpr int SCREEN_HEIGHT = 480;
	RailsRender() : RenderTest(Engine::DisplayBackend::Offscreen, SCREEN_WIDTH, SCREEN_HEIGHT) {}

	// A level root whose PathMesh receives the rail meshes, a lit ground and the library.
	void BuildLevel() {
		Mirrowick::Brenk::RegisterAuthoredTypes();
		Engine::SceneObject::Create("Library").AddComponent<Mirrowick::Brenk::Library>();
		Engine::SceneObject& level = Engine::SceneObject::Create("Level");
		Mirrowick::Brenk::LevelInfo_Brenk& info = level.AddComponent<Mirrowick::Brenk::LevelInfo_Brenk>();
		Engine::SceneObject& pathMesh = Engine::SceneObject::Create("PathMesh");
		pathMesh.transform().SetParent(&level.transform(), false);
		info.PathMesh = pathMesh.transform();
		// The ground is centred at -0.6 and 0.2 thick, so its top lies at -0.5, below the point on
		// the beam that the test looks at.
		AddBox({0, -0.6f, 60}, {0.42f, 0.68f, 0.36f, 1.0f}, {200, 0.2f, 200});
		Engine::Light& light = Engine::SceneObject::Create("Sun").AddComponent<Engine::Light>();
		light.SetType(Engine::LightType::Directional);
		light.transform().SetEulerAngles({50, -30, 0});
		Engine::RenderSettings::SetAmbientLight({0.45f, 0.45f, 0.5f, 1.0f});
	}

	// A rail running straight ahead for 40, then bending right, two rails on a centre beam, links every fourth half
	// metre.
	Mirrowick::Brenk::RailMeshGenerator& BuildRail() {
		Engine::SceneObject& rail = Engine::SceneObject::Create("Rail");
		Tarvo::Bezier::BezierPath& path = rail.AddComponent<Tarvo::Bezier::BezierPath>();
		// One cubic segment: anchors at 0 and 40 with two control points between them, all on the
		// z axis, which keeps this stretch straight.
		path.Curve().Points() = {Vector3(0, 0, 0), Vector3(0, 0, 15), Vector3(0, 0, 30), Vector3(0, 0, 40)};
		path.Curve().AddAnchorPoint({12, 0, 75});
		// One normal for each of the three anchors (0, 40 and the added end); an anchor added to
		// the path needs its normal here too.
		path.Curve().SetNormals({Vector3::up, Vector3::up, Vector3::up});
		Mirrowick::Brenk::RailMeshGenerator& generator = rail.AddComponent<Mirrowick::Brenk::RailMeshGenerator>();
		generator.m_BezierPath = path;
		generator.m_BezierPointsSpacing = 0.25f;
		generator.m_Resolution = 8;
		generator.m_BigRadius = 0.22f;
		generator.m_SmallRadius = 0.1f;
		// The first offset is the lowered centre beam, the other two are the rails 0.9 to either
		// side. The test's probe point at x 0 relies on the first.
		generator.m_Offsets = {Vector3(0, -0.3f, 0), Vector3(-0.9f, 0, 0), Vector3(0.9f, 0, 0)};
		rail.AddComponent<Mirrowick::Brenk::BezierPathSpawner>().m_BezierPath = path;
		// The mesh is not built yet: the caller steps the loop first and then calls BuildMesh.
		return generator;
	}
};

TEST_F(RailsRender, RailsAndLinksShowAheadOfTheGameCamera) {
	BuildLevel();
	Mirrowick::Brenk::RailMeshGenerator& generator = BuildRail();
	// The fixture's own camera is switched off so that Camera::main() below finds the one in the
	// rig.
	m_Camera->SetEnabled(false);
	Engine::SceneObject* const rig = Engine::Object::Instantiate("CameraRig");
	ASSERT_NE(rig, nullptr);
	m_Loop->Step(2);
	generator.BuildMesh();
	Engine::Camera* const camera = Engine::Camera::main();
	ASSERT_NE(camera, nullptr);

	const Engine::RgbaImage frame = Engine::Testing::RenderAndKeep(*m_Display, *m_Loop, "rails");

	// The centre beam 12 ahead of the rig is drawn in its steel, not in the ground's green.
	const Vector3 screen = camera->WorldToScreenPoint({0, -0.15f, 12});
	// A point behind the camera would still project to some x and y, so the depth is checked
	// before the pixel is trusted.
	ASSERT_GT(screen.z, 0.0f);
	const Engine::Testing::Rgba pixel = Engine::Testing::PixelAt(frame, static_cast<int>(std::lround(screen.x)),
	                                                             static_cast<int>(std::lround(screen.y)));
	// Steel has as much blue as green; the ground about half.
	EXPECT_GT(4 * pixel[2], 3 * pixel[1]) << "the ground shows where the rail should be";
}
} // namespace

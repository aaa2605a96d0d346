#include "engine/testing_render/RenderTest.h"

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {
class FrustumCulling : public RenderTest {
protected:
	FrustumCulling() : RenderTest(DisplayBackend::Null) {}

	static std::vector<std::string> Drawn(const CameraRecord& camera) {
		std::vector<std::string> names;
		for (const DrawRecord& draw : camera.Draws) {
			names.push_back(draw.Source.Get()->sceneObject().name());
		}
		std::sort(names.begin(), names.end());
		return names;
	}
};

TEST_F(FrustumCulling, EachCameraDrawsOnlyWhatReachesItsView) {
	// The fixture's camera at the origin looks along +Z with 60 degrees of height and an aspect of 64 / 96; at
	// 10 units its view is 5.77 tall and 3.85 wide either side.
	AddBox({0, 0, 10}, Color::red).sceneObject().SetName("Ahead");
	AddBox({0, 0, -10}, Color::red).sceneObject().SetName("Behind");
	AddBox({8, 0, 10}, Color::red).sceneObject().SetName("Aside");
	// Its centre is outside the view, its near face's edge inside.
	AddBox({4.2f, 0, 10}, Color::red, {1, 1, 1}).sceneObject().SetName("Straddling");
	AddBox({0, 0, 2000}, Color::red).sceneObject().SetName("Past the far plane");
	SceneObject& backObject = SceneObject::Create("Back camera");
	backObject.transform().SetEulerAngles({0, 180, 0});
	Camera& back = backObject.AddComponent<Camera>();
	back.SetDepth(1);
	m_Loop->Step(1);

	const FrameRecord& frame = SceneRenderer::LastFrame();
	ASSERT_EQ(frame.Cameras.size(), 2u);
	EXPECT_EQ(Drawn(frame.Cameras[0]), (std::vector<std::string>{"Ahead", "Straddling"}));
	EXPECT_EQ(Drawn(frame.Cameras[1]), (std::vector<std::string>{"Behind"}));
}
} // namespace
} // namespace Engine::Testing

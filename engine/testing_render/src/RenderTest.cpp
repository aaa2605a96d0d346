/*
 * Builds and tears down the engine, display and camera around each rendering test, and offers
 * helpers to add a box and to draw and read back one frame. The loop is made before the display is
 * attached, and the display outlives the loop.
 */
#include "engine/testing_render/RenderTest.h"

#include "engine/testing_render/TestDisplay.h"

namespace Engine::Testing {
void RenderTest::SetUp() {
	m_Loop.emplace(0.02f);
	m_Display = AttachTestDisplay(m_Backend, m_Width, m_Height);
	if (m_Display == nullptr) {
		// The skip returns from SetUp with m_Camera still null; the test body does not run, but
		// TearDown does, with a null display.
		GTEST_SKIP() << "No OpenGL context can be made on this machine (EGL surfaceless and device platforms)";
	}
	SceneObject& cameraObject = SceneObject::Create("Camera");
	m_Camera = &cameraObject.AddComponent<Camera>();
	m_Camera->SetClearFlags(CameraClearFlags::SolidColor);
	m_Camera->SetBackgroundColor(Color::black);
}

void RenderTest::TearDown() {
	SceneRenderer::Detach();
	// The loop's destructor resets the engine, so it runs while the display still exists.
	m_Loop.reset();
	m_Display.reset();
}

RgbaImage RenderTest::RenderFrame() {
	m_Display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
	m_Loop->Step(1);
	m_Display->Present();
	return m_Display->ReadPixels();
}

MeshRenderer& RenderTest::AddBox(const Vector3& position, const Color& color, const Vector3& size) {
	SceneObject& box = SceneObject::Create("Box");
	box.transform().SetPosition(position);
	box.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh::Box(size));
	MeshRenderer& renderer = box.AddComponent<MeshRenderer>();
	auto material = std::make_shared<Material>(Shader::Find("Unlit/Color"));
	material->SetColor(color);
	renderer.SetSharedMaterial(material);
	return renderer;
}
} // namespace Engine::Testing

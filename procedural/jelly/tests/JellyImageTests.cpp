/*
 * Presses a rendered jelly ball through scripted mouse input, a physics ray and the jelly
 * component, then checks both the vertices and the drawn pixels. Render runs one frame and returns
 * its image. Mouse schedules its event for the following frame, so it has to be called before the
 * Render or Step that should see it.
 */
#include "procedural/jelly/JellyToucher.h"
#include "procedural/jelly/Jellyfier.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {
using Engine::SceneObject;
using Engine::Vector3;

// A lit jelly ball in front of a camera, drawn offscreen, pressed by the sample presser under a held mouse button.
class JellyImage : public ::testing::Test {
protected:
	static constexpr int SIZE = 256;

	void SetUp() override {
		{
			// Captures the log during creation, so a machine without OpenGL gets a skip and not a
			// stream of errors.
			Engine::Testing::LogCapture quiet;
			m_Display = Engine::Display::Create({Engine::DisplayBackend::Offscreen, SIZE, SIZE});
		}
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		Engine::SceneRenderer::Attach(*m_Display);
		SceneObject& eye = SceneObject::Create("Eye");
		Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
		camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
		camera.SetBackgroundColor(Engine::Color::black);
		eye.AddComponent<Tarvo::JellyPhysics::JellyToucher>();
		SceneObject::Create("Sun").AddComponent<Engine::Light>().transform().SetEulerAngles({30.0f, -40.0f, 0.0f});

		SceneObject& ball = SceneObject::Create("Jelly");
		ball.transform().SetPosition({0.0f, 0.0f, 4.0f});
		ball.AddComponent<Engine::MeshFilter>().SetSharedMesh(Engine::PrimitiveMesh::Sphere(1.0f, 48, 32));
		auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
		material->SetColor({0.3f, 0.9f, 0.4f, 1.0f});
		ball.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(material);
		// The pointer ray hits this collider and not the drawn triangles, so its radius matches
		// the sphere mesh. It keeps its shape while the mesh deforms.
		ball.AddComponent<Engine::SphereCollider>().SetRadius(1.0f);
		m_Jelly = &ball.AddComponent<Tarvo::JellyPhysics::Jellyfier>();
		m_Jelly->SetBounceSpeed(20.0f);
		// At 0.02 s a frame, stiffness 4 leaves 1 - 0.08 = 92% of the velocity each frame.
		m_Jelly->SetStiffness(4.0f);
		m_Jelly->SetFallForce(60.0f);
	}
	// Detaches the renderer while m_Display still exists, as members are destroyed only after
	// TearDown.
	void TearDown() override { Engine::SceneRenderer::Detach(); }

	Engine::RgbaImage Render() {
		m_Display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
		m_Loop.Step(1);
		m_Display->Present();
		return m_Display->ReadPixels();
	}
	void Mouse(const Engine::InputEventType type, const Engine::Vector2 position) {
		Engine::InputEvent event;
		event.Type = type;
		event.Source = Engine::PointerSource::Mouse;
		event.Position = position;
		m_Script.Add(m_Loop.Frame() + 1, event);
	}

	// Declared before m_Script because members initialise in this order: making the loop resets
	// the input device, which would drop a script added earlier.
	Engine::Testing::TestLoop m_Loop{0.02f};
	Engine::ScriptedInput& m_Script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
	std::unique_ptr<Engine::Display> m_Display;
	Tarvo::JellyPhysics::Jellyfier* m_Jelly = nullptr;
};

TEST_F(JellyImage, AHeldPressDentsTheBallWhereThePointerIs) {
	const Engine::RgbaImage before = Render();
	// Left of the ball's centre on screen: the press lands on its front, left half.
	const Engine::Vector2 pointer{SIZE * 0.5f - 30.0f, SIZE * 0.5f + 10.0f};
	Mouse(Engine::InputEventType::PointerDown, pointer);
	Engine::RgbaImage pressed;
	// One down event is enough, since the button stays held and every one of the six frames
	// presses again.
	for (int frame = 0; frame < 6; ++frame) {
		pressed = Render();
	}
	if (const char* folder = std::getenv("BRENK_SCREENSHOT_DIR")) {
		EXPECT_TRUE(before.SavePng(std::string(folder) + "/jelly_rest.png"));
		EXPECT_TRUE(pressed.SavePng(std::string(folder) + "/jelly_pressed.png"));
	}
	float deepest = 0.0f;
	for (const Tarvo::JellyPhysics::JellyVertex& vertex : m_Jelly->JellyVertices()) {
		// The camera looks along +z, so a positive z displacement points away from it, into the
		// ball.
		deepest = std::max(deepest, vertex.GetCurrentDisplacement().z);
	}
	EXPECT_GT(deepest, 0.05f) << "front vertices pushed back, away from the camera";
	int changed = 0;
	for (std::size_t i = 0; i < before.Pixels.size(); i += 4) {
		// Pixels are four bytes each and offset 1 is green, the strongest channel of the ball's
		// colour, where shading changes show best.
		changed += before.Pixels[i + 1] != pressed.Pixels[i + 1] ? 1 : 0;
	}
	EXPECT_GT(changed, 200);

	// Let go: the ball springs back to its rest shape.
	Mouse(Engine::InputEventType::PointerUp, pointer);
	// 200 frames of 0.02 s are 4 seconds of settling. The loop is stepped directly because no
	// image is needed any more.
	m_Loop.Step(200);
	for (const Tarvo::JellyPhysics::JellyVertex& vertex : m_Jelly->JellyVertices()) {
		ASSERT_LT(vertex.GetCurrentDisplacement().magnitude(), 1e-3f);
	}
}
} // namespace

#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace Engine::Testing {
using Rgba = std::array<std::uint8_t, 4>;

[[nodiscard]] inline Rgba PixelAt(const RgbaImage& image, const int x, const int yFromBottom) {
	const std::uint8_t* pixel = image.At(x, image.Height - 1 - yFromBottom);
	return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

/// A fresh engine with the scene renderer drawing into a display of the backend, a camera at the origin looking
/// along +Z and nothing else. Offscreen tests skip where no OpenGL context can be made at all.
class RenderTest : public ::testing::Test {
protected:
	static constexpr int WIDTH = 64;
	static constexpr int HEIGHT = 96;

	explicit RenderTest(const DisplayBackend backend = DisplayBackend::Offscreen, const int width = WIDTH,
	                    const int height = HEIGHT)
	    : m_Backend(backend), m_Width(width), m_Height(height) {}

	void SetUp() override {
		DisplaySettings settings;
		settings.Backend = m_Backend;
		settings.Width = m_Width;
		settings.Height = m_Height;
		{
			LogCapture quiet;
			m_Display = Display::Create(settings);
		}
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine (EGL surfaceless and device platforms)";
		}
		m_Loop.emplace(0.02f);
		SceneRenderer::Attach(*m_Display);
		SceneObject& cameraObject = SceneObject::Create("Camera");
		m_Camera = &cameraObject.AddComponent<Camera>();
		m_Camera->SetClearFlags(CameraClearFlags::SolidColor);
		m_Camera->SetBackgroundColor(Color::black);
	}

	void TearDown() override {
		SceneRenderer::Detach();
		m_Loop.reset();
		m_Display.reset();
	}

	/// Runs one frame (the render phase draws) and reads the frame back.
	RgbaImage RenderFrame() {
		m_Display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
		m_Loop->Step(1);
		m_Display->Present();
		return m_Display->ReadPixels();
	}

	/// A box with an unlit colour material, at position.
	MeshRenderer& AddBox(const Vector3& position, const Color& color, const Vector3& size = Vector3::one) {
		SceneObject& box = SceneObject::Create("Box");
		box.transform().SetPosition(position);
		box.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh::Box(size));
		MeshRenderer& renderer = box.AddComponent<MeshRenderer>();
		auto material = std::make_shared<Material>(Shader::Find("Unlit/Color"));
		material->SetColor(color);
		renderer.SetSharedMaterial(material);
		return renderer;
	}

	DisplayBackend m_Backend;
	int m_Width;
	int m_Height;
	std::unique_ptr<Display> m_Display;
	std::optional<TestLoop> m_Loop;
	Camera* m_Camera = nullptr;
};
} // namespace Engine::Testing

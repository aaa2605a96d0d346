#pragma once

// What a test drawing a scene reaches for comes with the fixture.
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/testing_render/Pixels.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Engine::Testing {
/// A fresh engine with the scene renderer drawing into a display of the backend, a camera at the origin looking
/// along +Z and nothing else. Offscreen tests skip where no OpenGL context can be made at all.
class RenderTest : public ::testing::Test {
protected:
	static constexpr int WIDTH = 64;
	static constexpr int HEIGHT = 96;

	explicit RenderTest(const DisplayBackend backend = DisplayBackend::Offscreen, const int width = WIDTH,
	                    const int height = HEIGHT)
	    : m_Backend(backend), m_Width(width), m_Height(height) {}

	void SetUp() override;
	void TearDown() override;

	/// Runs one frame (the render phase draws) and reads the frame back.
	RgbaImage RenderFrame();
	/// A box with an unlit colour material, at position.
	MeshRenderer& AddBox(const Vector3& position, const Color& color, const Vector3& size = Vector3::one);

	DisplayBackend m_Backend;
	int m_Width;
	int m_Height;
	std::unique_ptr<Display> m_Display;
	std::optional<TestLoop> m_Loop;
	Camera* m_Camera = nullptr;
};
} // namespace Engine::Testing

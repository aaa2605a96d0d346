#pragma once

#include "procedural/fluids/NSFluids.h"
#include "procedural/fluids/NSFluidsControls.h"
#include "procedural/fluids/NSFluidsShaders.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Display.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvo::NavierStokesFluids::Testing {
using Engine::Color;
using Engine::SceneObject;

/// An offscreen OpenGL display with the scene renderer attached, and fluids stepped once per frame by their
/// controls. Skips where no context with compute shaders can be made.
class FluidTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_Loop.emplace(0.02f);
		{
			Engine::Testing::LogCapture quiet;
			m_Display = Engine::Display::Create({Engine::DisplayBackend::Offscreen, m_Size, m_Size});
		}
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		Engine::SceneRenderer::Attach(*m_Display);
		if (!Engine::ComputeShader::IsSupported()) {
			GTEST_SKIP() << "This OpenGL context has no compute shaders";
		}
	}
	void TearDown() override {
		Engine::SceneRenderer::Detach();
		m_Loop.reset();
		m_Display.reset();
	}

	/// Fluids of the resolution, initialised by a first frame that does not step them yet.
	NSFluids& MakeFluids(const int resolution) {
		SceneObject& object = SceneObject::Create("Fluids");
		NSFluids& fluids = object.AddComponent<NSFluids>();
		fluids.SetResolution(resolution);
		fluids.SetComputeShader(NSFluidsShaders::MakeComputeShader());
		fluids.SetShader(NSFluidsShaders::DisplayShader());
		m_Loop->Step(1);
		object.AddComponent<NSFluidsControls>().SetFluids(&fluids);
		return fluids;
	}
	/// Frames that render, so their GPU work is counted.
	void Frames(const int count = 1) {
		for (int i = 0; i < count; ++i) {
			m_Display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
			m_Loop->Step(1);
			m_Display->Present();
		}
	}

	static std::vector<Color> Read(const std::shared_ptr<Engine::RenderTexture>& texture) {
		Engine::RenderTexture::SetActive(texture);
		Engine::Texture2D copy(texture->width(), texture->height(), Engine::TextureFormat::RGBAFloat, false);
		copy.ReadPixels({0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, 0,
		                0);
		Engine::RenderTexture::SetActive(nullptr);
		return copy.GetPixels();
	}
	/// The dye's red channel summed over the buffer.
	static float RedSum(const std::vector<Color>& pixels) {
		float sum = 0.0f;
		for (const Color& pixel : pixels) {
			sum += pixel.r;
		}
		return sum;
	}
	static bool AllFinite(const std::vector<Color>& pixels) {
		for (const Color& pixel : pixels) {
			if (!std::isfinite(pixel.r) || !std::isfinite(pixel.g) || !std::isfinite(pixel.b) ||
			    !std::isfinite(pixel.a)) {
				return false;
			}
		}
		return true;
	}

	/// The display's width and height, read by SetUp.
	int m_Size = 64;
	std::optional<Engine::Testing::TestLoop> m_Loop;
	std::unique_ptr<Engine::Display> m_Display;
};
} // namespace Tarvo::NavierStokesFluids::Testing

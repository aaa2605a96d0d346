/*
 * Checks the shader, material and texture helpers. Shader and material tests work on property
 * lists and names, and the null cases read the captured log for a warning. The brush tests draw
 * into a 16 x 16 target through an offscreen display and read pixels back. Clearing and drawing
 * treat the active render texture differently: the first restores it, the second leaves none
 * active.
 */
#include "foundations/engine_extensions/Materials.h"
#include "foundations/engine_extensions/Shaders.h"
#include "foundations/engine_extensions/TextureExtensions.h"

#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing_render/TestDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvo::EngineExtensions {
namespace {
using Engine::ShaderPropertyType;

// FindOriginalMaterial is given no list to search, so a test has to hold the returned pointer for
// as long as the material should be found.
std::shared_ptr<Engine::Material> Named(const std::string& name) {
	auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Color"));
	material->SetName(name);
	return material;
}

TEST(Shaders, ListTheColourPropertiesInDeclarationOrder) {
	// The pass is borrowed from a built-in shader; the helpers under test look at the property
	// list that follows.
	const Engine::Shader mixed("Mixed", {Engine::Shader::Find("Unlit/Color")->pass(0)}, 2000,
	                           {{"_MainTex", ShaderPropertyType::Texture},
	                            {"_Tint", ShaderPropertyType::Color},
	                            {"_Glow", ShaderPropertyType::Float},
	                            {"_Rim", ShaderPropertyType::Color}});
	EXPECT_EQ(Shaders::GetColorPropertiesNames(mixed), (std::vector<std::string>{"_Tint", "_Rim"}));
	EXPECT_TRUE(Shaders::ContainsColorPropertiesNames(mixed));
	EXPECT_EQ(Shaders::GetColorPropertiesNames(*Engine::Shader::Find("Unlit/Texture")),
	          (std::vector<std::string>{"_Color"}));

	const Engine::Shader plain("Plain", {Engine::Shader::Find("Unlit/Color")->pass(0)}, 2000,
	                           {{"_MainTex", ShaderPropertyType::Texture}});
	// Starts with an entry to show that the list is emptied even when the answer is false.
	std::vector<std::string> names{"stale"};
	EXPECT_FALSE(Shaders::TryGetColorPropertiesNames(plain, names));
	EXPECT_TRUE(names.empty());
	EXPECT_FALSE(Shaders::ContainsColorPropertiesNames(plain));
	EXPECT_TRUE(Shaders::TryGetColorPropertiesNames(mixed, names));
	EXPECT_EQ(names.size(), 2u);
}

TEST(Materials, FindTheOriginalByTheNameWithoutItsSuffix) {
	const std::string suffix = " (ColorPalette)";
	const std::shared_ptr<Engine::Material> oak = Named("Oak");
	const std::shared_ptr<Engine::Material> oakSpace = Named("Oak ");
	const std::shared_ptr<Engine::Material> instance = Named("Oak (ColorPalette)");
	EXPECT_EQ(Materials::FindOriginalMaterial(instance, suffix), oak);
	// A name without the suffix is looked up as it is, so an original finds itself.
	EXPECT_EQ(Materials::FindOriginalMaterial(oak, suffix), oak);
	// The suffix is cut from the end wherever it occurs: "Oak (ColorPalette)x" loses 15 characters, "Oak " stays.
	EXPECT_EQ(Materials::FindOriginalMaterial(Named("Oak (ColorPalette)x"), suffix), oakSpace);
	// No material named "Elm" exists, so the result is null; the instance itself is not handed
	// back.
	EXPECT_EQ(Materials::FindOriginalMaterial(Named("Elm (ColorPalette)"), suffix), nullptr);

	Engine::Testing::LogCapture log;
	EXPECT_EQ(Materials::FindOriginalMaterial(nullptr, suffix), nullptr);
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[Materials] No material to find the original of"), 1);
}

TEST(TextureExtensions, ClearingKeepsTheActiveRenderTexture) {
	const auto active = std::make_shared<Engine::RenderTexture>(4, 4);
	const auto cleared = std::make_shared<Engine::RenderTexture>(4, 4, 24);
	// The clear has to make its own target active for a while. The test runs it once with another
	// texture active and once with none, and both states must come back.
	Engine::RenderTexture::SetActive(active);
	TextureExtensions::ClearRT(cleared);
	EXPECT_EQ(Engine::RenderTexture::active(), active);
	EXPECT_TRUE(cleared->IsCreated());
	Engine::RenderTexture::SetActive(nullptr);
	TextureExtensions::ClearRT(cleared);
	EXPECT_EQ(Engine::RenderTexture::active(), nullptr);

	Engine::Testing::LogCapture log;
	TextureExtensions::ClearRT(nullptr);
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[TextureExtensions] No render texture to clear"), 1);
}

// Draws through a real GL context; skips where none can be made.
class BrushStamps : public ::testing::Test {
protected:
	void SetUp() override {
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, 16, 16);
		if (m_Display == nullptr) {
			// A skip in SetUp leaves out the test body but TearDown still runs, hence its check
			// for null.
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
	}
	void TearDown() override {
		if (m_Display != nullptr) {
			// The renderer is detached while the display still exists; m_Display is destroyed only
			// with the fixture.
			Engine::SceneRenderer::Detach();
		}
	}
	/// Whether the pixel x columns from the left and yFromTop rows from the top is red.
	[[nodiscard]] bool IsRed(const int x, const int yFromTop) const {
		// ReadPixels takes its pixels from the active render texture. The target is released again
		// afterwards, so a check of the active texture must come before the first call of this
		// method.
		Engine::RenderTexture::SetActive(m_Target);
		Engine::Texture2D copy(16, 16, Engine::TextureFormat::RGBA32, false);
		copy.ReadPixels({0.0f, 0.0f, 16.0f, 16.0f}, 0, 0);
		Engine::RenderTexture::SetActive(nullptr);
		// GetPixel counts rows from the bottom: row 5 from the top is 15 - 5 = 10.
		const Engine::Color pixel = copy.GetPixel(x, 15 - yFromTop);
		return pixel.r > 0.9f && pixel.a > 0.9f;
	}

	std::unique_ptr<Engine::Display> m_Display;
	std::shared_ptr<Engine::RenderTexture> m_Target = std::make_shared<Engine::RenderTexture>(16, 16);
};

TEST_F(BrushStamps, TurnAboutTheirCentre) {
	// A 6-pixel brush at (4, 8): unturned it covers columns 1..6 and rows 5..10. Turned by 45 degrees it is the
	// diamond |dx| + |dy| <= 3 * sqrt(2) = 4.24 around (4, 8), measured to pixel centres.
	const struct Case {
		const char* Name;
		float Angle;
		bool CornerRed; // pixel (1, 5): offset (-2.5, -2.5)
		bool AboveRed;  // pixel (4, 4): offset (0.5, -3.5)
		bool CentreRed; // pixel (4, 8)
	} cases[] = {{"unturned", 0.0f, true, false, true}, {"turned", 45.0f, false, true, true}};
	// Offset (-2.5, -2.5) adds up to 5, beyond 4.24, so the turned brush loses that corner. Offset
	// (0.5, -3.5) adds up to 4 and is gained, though it lies above the unturned square.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Wipes the stamp of the case before, whose red corner would otherwise still be there.
		TextureExtensions::ClearRT(m_Target);
		// The position is a fraction of the target: 0.25 * 16 = 4 and 0.5 * 16 = 8.
		TextureExtensions::DrawBrushAtUV(m_Target, *Engine::Texture2D::whiteTexture(), {0.25f, 0.5f}, 6.0f,
		                                 Engine::Color::red, c.Angle);
		EXPECT_EQ(Engine::RenderTexture::active(), nullptr);
		EXPECT_EQ(IsRed(1, 5), c.CornerRed);
		EXPECT_EQ(IsRed(4, 4), c.AboveRed);
		EXPECT_EQ(IsRed(4, 8), c.CentreRed);
		// Eight columns from the centre, beyond the brush at either angle: the stamp must not fill
		// the target.
		EXPECT_FALSE(IsRed(12, 8));
	}
}

TEST(TextureExtensions, BrushesLeaveNoRenderTextureActive) {
	const auto kept = std::make_shared<Engine::RenderTexture>(4, 4);
	Engine::RenderTexture::SetActive(kept);
	TextureExtensions::DrawBrushAtUV(std::make_shared<Engine::RenderTexture>(4, 4), *Engine::Texture2D::whiteTexture(),
	                                 {0.5f, 0.5f}, 2.0f, Engine::Color::white, 30.0f);
	// The texture active before the call is not restored; a caller that still needs it has to set
	// it again.
	EXPECT_EQ(Engine::RenderTexture::active(), nullptr);
	Engine::Testing::LogCapture log;
	TextureExtensions::DrawBrushAtUV(nullptr, *Engine::Texture2D::whiteTexture(), {0.5f, 0.5f}, 2.0f,
	                                 Engine::Color::white, 0.0f);
	EXPECT_EQ(log.Count(Engine::LogType::Warning, "[TextureExtensions] No render texture to draw the brush into"), 1);
}
} // namespace
} // namespace Tarvo::EngineExtensions

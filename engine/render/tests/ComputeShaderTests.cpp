/*
 * Runs small GLSL kernels and checks what they wrote, how many threads ran and how dispatches are
 * counted. Each drawing case makes a 16 x 16 half-float target, binds it to a kernel, dispatches,
 * then copies the target into a Texture2D to look at single pixels. The fixture skips its tests on
 * contexts older than OpenGL 4.3. Dispatch counts belong to a frame record, so they show up after
 * the next rendered frame.
 */
#include "engine/render/ComputeShader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing_render/RenderTest.h"

namespace Engine::Testing {
namespace {
// Each invocation writes its own coordinates, so the filled area shows how many groups ran.
constexpr const char* FILL_SOURCE = R"(#version 430 core
layout(local_size_x = 8, local_size_y = 8) in;
layout(rgba16f) uniform image2D Result;
uniform float Scale;
void main() {
	ivec2 id = ivec2(gl_GlobalInvocationID.xy);
	imageStore(Result, id, vec4(float(id.x) * Scale, float(id.y) * Scale, 0.5, 1.0));
}
)";

// Reads a sampled texture and writes twice its red channel.
constexpr const char* DOUBLE_SOURCE = R"(#version 430 core
layout(local_size_x = 8, local_size_y = 8) in;
uniform sampler2D Source;
layout(rgba16f) uniform image2D Result;
void main() {
	ivec2 id = ivec2(gl_GlobalInvocationID.xy);
	imageStore(Result, id, vec4(texelFetch(Source, id, 0).r * 2.0, 0.0, 0.0, 1.0));
}
)";

class ComputeShaders : public RenderTest {
protected:
	static std::shared_ptr<RenderTexture> MakeTarget() {
		auto target = std::make_shared<RenderTexture>(16, 16, 0, RenderTextureFormat::ARGBHalf);
		// The kernels write through image2D, so random write is switched on before the texture is
		// created.
		target->SetEnableRandomWrite(true);
		EXPECT_TRUE(target->Create());
		return target;
	}
	static Texture2D ReadBack(const std::shared_ptr<RenderTexture>& target) {
		// ReadPixels takes its data from the active render texture, so the target is made active
		// first and released afterwards, leaving later reads unaffected. The half-float copy keeps
		// the precision of the half-float target.
		RenderTexture::SetActive(target);
		Texture2D copy(16, 16, TextureFormat::RGBAHalf, false);
		copy.ReadPixels({0.0f, 0.0f, 16.0f, 16.0f}, 0, 0);
		RenderTexture::SetActive(nullptr);
		return copy;
	}
	void SetUp() override {
		RenderTest::SetUp();
		// The version becomes one number, 4.3 as 43, so 4.2 is skipped and 4.6 runs. IsSkipped
		// comes first because the base class may have given up before there was a display to ask.
		if (!IsSkipped() && m_Display->Graphics().Major * 10 + m_Display->Graphics().Minor < 43) {
			GTEST_SKIP() << "This OpenGL context has no compute shaders";
		}
	}
};

TEST_F(ComputeShaders, FillHalfFloatTextureByThreadGroups) {
	const struct Case {
		const char* Name;
		int Groups;
		bool FarCornerWritten;
	} cases[] = {{"one group covers 8x8", 1, false}, {"two by two groups cover 16x16", 2, true}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		const std::shared_ptr<RenderTexture> target = MakeTarget();
		ComputeShader shader("Fill", {{"CSMain", FILL_SOURCE}});
		const int kernel = shader.FindKernel("CSMain");
		// 0.0625 is 1/16, so each pixel holds its coordinates in sixteenths: (3, 5) gives red
		// 0.1875 and green 0.3125.
		shader.SetFloat("Scale", 0.0625f);
		shader.SetTexture(kernel, "Result", target);
		shader.Dispatch(kernel, c.Groups, c.Groups, 1);

		const Texture2D copy = ReadBack(target);
		const Color written = copy.GetPixel(3, 5);
		EXPECT_NEAR(written.r, 3.0f / 16.0f, 1e-3f);
		EXPECT_NEAR(written.g, 5.0f / 16.0f, 1e-3f);
		EXPECT_NEAR(written.b, 0.5f, 1e-3f);
		// One group reaches columns and rows 0 to 7, two reach 0 to 15. The far corner therefore
		// stays at zero in the first case and holds 15/16 in the second.
		const Color corner = copy.GetPixel(15, 15);
		EXPECT_NEAR(corner.r, c.FarCornerWritten ? 15.0f / 16.0f : 0.0f, 1e-3f);
	}
}

TEST_F(ComputeShaders, ReadSampledTexturesAndChainIntoEachOther) {
	auto source = std::make_shared<Texture2D>(16, 16, TextureFormat::RGBAFloat, false);
	source->SetPixel(2, 7, {0.25f, 0.0f, 0.0f, 1.0f});
	// Apply follows the pixel write and comes before the dispatch that samples the texture.
	source->Apply(false);
	const std::shared_ptr<RenderTexture> target = MakeTarget();
	ComputeShader shader("Double", {{"Double", DOUBLE_SOURCE}});
	shader.SetTexture(0, "Source", source);
	shader.SetTexture(0, "Result", target);
	shader.Dispatch(0, 2, 2, 1);
	EXPECT_NEAR(ReadBack(target).GetPixel(2, 7).r, 0.5f, 1e-3f);
	// The dispatch ran outside a frame, so the last record does not have it yet; the next rendered
	// frame picks it up.
	EXPECT_EQ(SceneRenderer::LastFrame().Dispatches, 0);
	static_cast<void>(RenderFrame());
	EXPECT_EQ(SceneRenderer::LastFrame().Dispatches, 1);
}

TEST_F(ComputeShaders, RefuseUnknownKernelsAndEmptyDispatches) {
	ComputeShader shader("Fill", {{"CSMain", FILL_SOURCE}});
	LogCapture log;
	EXPECT_EQ(shader.FindKernel("Missing"), -1);
	shader.Dispatch(3, 1, 1, 1);
	shader.Dispatch(0, 0, 1, 1);
	// One error for each refusal: a name that is not there, index 3 where just kernel 0 exists,
	// and a group count of zero.
	EXPECT_EQ(log.CountContaining(LogType::Error, "[ComputeShader]"), 3);
	static_cast<void>(RenderFrame());
	EXPECT_EQ(SceneRenderer::LastFrame().Dispatches, 0);
}
} // namespace
} // namespace Engine::Testing

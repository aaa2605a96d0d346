/*
 * Renders small scenes into an offscreen display of 64 by 96 pixels and compares single pixels
 * with colours worked out by hand. A test builds its scene with the fixture's helpers, calls
 * RenderFrame to run one frame and read it back, and finds the pixels to check through the
 * camera's own projection or at fixed places. Tests of render textures read back through the
 * active target instead, which is global state, so they set it before reading and reset it
 * afterwards. The last test looks at the renderer's draw statistics rather than at pixels.
 */
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Texture2D.h"
#include "engine/testing_render/RenderTest.h"

#include <cmath>

namespace Engine::Testing {
namespace {

// Turns a projected coordinate into a pixel index by rounding to nearest; a plain cast would cut
// towards zero and shift the sample by up to a pixel.
int Round(const float value) {
	return static_cast<int>(std::lround(value));
}

class SceneRendering : public RenderTest {};

TEST_F(SceneRendering, BoxLandsWhereWorldToScreenSays) {
	const Vector3 centre{1.0f, 0.5f, 6.0f};
	AddBox(centre, Color::red);
	const RgbaImage frame = RenderFrame();

	const Vector3 screen = m_Camera->WorldToScreenPoint(centre);
	// Screen points and PixelAt both count y from the bottom row, so the projected point can be
	// used without flipping.
	EXPECT_EQ(PixelAt(frame, Round(screen.x), Round(screen.y)), RED);
	// Every pixel of the box lies inside the projection of its eight corners; just outside it is background.
	float left = 1e9f;
	// The four bounds start far outside the screen and the wrong way round, so the first corner
	// replaces them all.
	float right = -1e9f;
	float bottom = 1e9f;
	float top = -1e9f;
	for (int corner = 0; corner < 8; ++corner) {
		// Bits 0, 1 and 2 of the index choose the sign of x, y and z. Corner 5, binary 101, gives
		// (0.5, -0.5, 0.5), so the eight indices cover the eight corners of the unit box.
		const Vector3 offset{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
		const Vector3 point = m_Camera->WorldToScreenPoint(centre + offset);
		left = std::min(left, point.x);
		right = std::max(right, point.x);
		bottom = std::min(bottom, point.y);
		top = std::max(top, point.y);
	}
	const int middleY = Round(screen.y);
	const int middleX = Round(screen.x);
	// Two pixels beyond the projected edge leave room for rounding and for how an edge that
	// crosses a pixel is filled.
	EXPECT_EQ(PixelAt(frame, Round(left) - 2, middleY), BLACK);
	EXPECT_EQ(PixelAt(frame, Round(right) + 2, middleY), BLACK);
	EXPECT_EQ(PixelAt(frame, middleX, Round(bottom) - 2), BLACK);
	EXPECT_EQ(PixelAt(frame, middleX, Round(top) + 2), BLACK);
	// The mirror image of the box's place stays empty.
	EXPECT_EQ(PixelAt(frame, WIDTH - 1 - middleX, middleY), BLACK);
}

TEST_F(SceneRendering, ASetProjectionHoldsOverLensChangesUntilReset) {
	const Vector3 centre{0.0f, 0.0f, 6.0f};
	AddBox(centre, Color::red);
	// Measured before the projection is replaced, as the reference for the shift and for the
	// reset.
	const Vector3 straight = m_Camera->WorldToScreenPoint(centre);
	// Half a viewport to the right in clip space: a lens shift.
	m_Camera->SetProjectionMatrix(Matrix4x4::Translate({0.5f, 0.0f, 0.0f}) * m_Camera->projectionMatrix());
	// A set projection must win over this change of lens. The shift is measured and drawn only
	// afterwards, so a field of view that rebuilt the matrix would lose it.
	m_Camera->SetFieldOfView(90.0f);
	const Vector3 shifted = m_Camera->WorldToScreenPoint(centre);
	// Clip space is 2 wide, so 0.5 of it is a quarter of the viewport: 64 / 4 = 16 pixels.
	EXPECT_NEAR(shifted.x - straight.x, WIDTH / 4.0f, 0.5f);
	const RgbaImage frame = RenderFrame();
	EXPECT_EQ(PixelAt(frame, Round(shifted.x), Round(shifted.y)), RED);
	EXPECT_EQ(PixelAt(frame, Round(straight.x), Round(straight.y)), BLACK);
	m_Camera->SetFieldOfView(60.0f);
	m_Camera->ResetProjectionMatrix();
	// The point lies on the camera's axis, so its x is the middle of the screen at any field of
	// view, and the check sees only that the shift is gone.
	EXPECT_NEAR(m_Camera->WorldToScreenPoint(centre).x, straight.x, 1e-3f);
}

TEST_F(SceneRendering, SubMeshesDrawWithTheirOwnMaterials) {
	auto mesh = std::make_shared<Mesh>();
	// Two squares side by side, facing the camera (clockwise as it sees them).
	mesh->SetVertices({{-2, -1, 0}, {-2, 1, 0}, {0, 1, 0}, {0, -1, 0}, {0, -1, 0}, {0, 1, 0}, {2, 1, 0}, {2, -1, 0}});
	// The count is set before indices are given to the second sub-mesh. Each square has four
	// vertices of its own, 0 to 3 and 4 to 7, though they meet at x = 0.
	mesh->SetSubMeshCount(2);
	mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
	mesh->SetTriangles({4, 5, 6, 4, 6, 7}, 1);
	SceneObject& object = SceneObject::Create("Halves");
	object.transform().SetPosition({0.0f, 0.0f, 5.0f});
	object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
	auto red = std::make_shared<Material>(Shader::Find("Unlit/Color"));
	red->SetColor(Color::red);
	auto green = std::make_shared<Material>(Shader::Find("Unlit/Color"));
	green->SetColor(Color::green);
	// Materials pair with sub-meshes by index: red goes to the triangles of sub-mesh 0 on the
	// left, green to those of sub-mesh 1 on the right.
	object.AddComponent<MeshRenderer>().SetSharedMaterials({red, green});

	const RgbaImage frame = RenderFrame();
	// The samples are the middles of the two squares, well away from the edge they share.
	const Vector3 left = m_Camera->WorldToScreenPoint({-1.0f, 0.0f, 5.0f});
	const Vector3 right = m_Camera->WorldToScreenPoint({1.0f, 0.0f, 5.0f});
	EXPECT_EQ(PixelAt(frame, Round(left.x), Round(left.y)), RED);
	EXPECT_EQ(PixelAt(frame, Round(right.x), Round(right.y)), GREEN);
}

TEST_F(SceneRendering, LitSurfaceTakesAmbientPlusTheLightItFaces) {
	const struct Case {
		const char* Name;
		Vector3 LightForward;
		std::uint8_t Expected;
	} cases[] = {
	    // Ambient 0.25 plus a light of intensity 0.5 straight onto the face: 0.75 of 255.
	    {"light behind the camera", Vector3::forward, 191},
	    // The face looks away from the light: ambient alone.
	    {"light behind the box", Vector3::back, 64},
	};
	RenderSettings::SetAmbientLight({0.25f, 0.25f, 0.25f, 1.0f});
	MeshRenderer& box = AddBox({0.0f, 0.0f, 4.0f}, Color::white);
	// Replaces the unlit material from AddBox, which would show the same colour under any light.
	box.SetSharedMaterial(std::make_shared<Material>(Shader::Find("Standard")));
	SceneObject& lightObject = SceneObject::Create("Sun");
	Light& light = lightObject.AddComponent<Light>();
	light.SetIntensity(0.5f);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Only the light turns between the cases; box, ambient light and intensity stay, so the
		// difference between the two frames is the light's share alone.
		lightObject.transform().SetRotation(Quaternion::LookRotation(c.LightForward));
		const RgbaImage frame = RenderFrame();
		const Rgba pixel = PixelAt(frame, WIDTH / 2, HEIGHT / 2);
		// 0.75 * 255 = 191.25 and 0.25 * 255 = 63.75, so a tolerance of one step allows for
		// rounding either way.
		EXPECT_NEAR(pixel[0], c.Expected, 1);
		EXPECT_NEAR(pixel[1], c.Expected, 1);
	}
}

TEST_F(SceneRendering, TransparentDrawsBlendOverOpaqueOnesBackToFront) {
	AddBox({0.0f, 0.0f, 8.0f}, Color::red, {6.0f, 6.0f, 1.0f});
	const auto addGlass = [this](const float z, const Color& color) {
		MeshRenderer& glass = AddBox({0.0f, 0.0f, z}, color, {2.0f, 2.0f, 0.1f});
		auto material = std::make_shared<Material>(Shader::Find("Unlit/Transparent"));
		material->SetColor(color);
		// AddBox gave the pane an opaque unlit material; without this swap the near pane would
		// simply hide the rest.
		glass.SetSharedMaterial(material);
	};
	// Created nearest first, so only sorting by distance puts the far one down first.
	addGlass(4.0f, {0.0f, 0.0f, 1.0f, 0.5f});
	addGlass(6.0f, {0.0f, 1.0f, 0.0f, 0.5f});
	const RgbaImage frame = RenderFrame();
	// Red, then half green over it (0.5, 0.5, 0), then half blue over that: (0.25, 0.25, 0.5). The other order
	// would give (0.25, 0.5, 0.25).
	const Rgba pixel = PixelAt(frame, WIDTH / 2, HEIGHT / 2);
	// A quarter of 255 is 63.75 and half is 127.5. Two steps of tolerance allow for rounding to 8
	// bits after each blend.
	EXPECT_NEAR(pixel[0], 64, 2);
	EXPECT_NEAR(pixel[1], 64, 2);
	EXPECT_NEAR(pixel[2], 128, 2);
}

TEST_F(SceneRendering, CameraClearsOnlyItsViewport) {
	m_Camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
	m_Camera->SetBackgroundColor(Color::green);
	const RgbaImage frame = RenderFrame();
	// The left half keeps the black that RenderFrame cleared the whole display to; had the camera
	// cleared beyond its rectangle, it would be green.
	EXPECT_EQ(PixelAt(frame, WIDTH / 4, HEIGHT / 2), BLACK);
	EXPECT_EQ(PixelAt(frame, WIDTH * 3 / 4, HEIGHT / 2), GREEN);
	EXPECT_FLOAT_EQ(m_Camera->pixelRect().x, WIDTH / 2.0f);
}

TEST_F(SceneRendering, CameraDrawsIntoItsTargetTexture) {
	auto target = std::make_shared<RenderTexture>(32, 32, 24);
	m_Camera->SetTargetTexture(target);
	m_Camera->SetBackgroundColor(Color::green);
	AddBox({0.0f, 0.0f, 3.0f}, Color::red);
	const RgbaImage frame = RenderFrame();
	// The camera drew elsewhere, so the display still holds the black from the start of the frame,
	// neither the box nor the green background.
	EXPECT_EQ(PixelAt(frame, WIDTH / 2, HEIGHT / 2), BLACK);

	// ReadPixels takes its pixels from the active target, so the texture is made active for the
	// copy and released after it.
	RenderTexture::SetActive(target);
	Texture2D copy(32, 32, TextureFormat::RGBA32, false);
	copy.ReadPixels({0.0f, 0.0f, 32.0f, 32.0f}, 0, 0);
	RenderTexture::SetActive(nullptr);
	EXPECT_EQ(copy.GetPixel(16, 16), Color::red);
	// The corner sees past the box, so it shows that the camera's background was cleared into the
	// texture as well.
	EXPECT_EQ(copy.GetPixel(0, 0), Color::green);
}

TEST_F(SceneRendering, ClearingTouchesOnlyTheActiveTarget) {
	auto target = std::make_shared<RenderTexture>(8, 8, 24);
	auto other = std::make_shared<RenderTexture>(8, 8);
	Texture2D white(8, 8, TextureFormat::RGBA32, false);
	std::vector<Color> pixels(64, Color::white);
	white.SetPixels(pixels);
	white.Apply();
	// Both textures start out white, so a clear that reached the wrong one would show.
	Graphics::Blit(white, target.get());
	Graphics::Blit(white, other.get());
	RenderTexture::SetActive(target);
	// Zero alpha differs from the white fill too, so the check also shows that the clear writes
	// alpha.
	Graphics::ClearRenderTarget(true, true, {0.0f, 1.0f, 0.0f, 0.0f});
	// Makes the texture active for the copy and leaves none active. It must run after the clear,
	// which depends on the target set before it.
	const auto readBack = [](const std::shared_ptr<RenderTexture>& texture) {
		RenderTexture::SetActive(texture);
		Texture2D copy(8, 8, TextureFormat::RGBA32, false);
		copy.ReadPixels({0.0f, 0.0f, 8.0f, 8.0f}, 0, 0);
		RenderTexture::SetActive(nullptr);
		return copy.GetPixel(3, 5);
	};
	EXPECT_EQ(readBack(target), (Color{0.0f, 1.0f, 0.0f, 0.0f}));
	EXPECT_EQ(readBack(other), Color::white);
}

TEST_F(SceneRendering, TexturesDrawIntoPixelRectanglesOfTheActiveTarget) {
	auto target = std::make_shared<RenderTexture>(8, 8);
	RenderTexture::SetActive(target);
	Graphics::ClearRenderTarget(true, true, {0.0f, 0.0f, 0.0f, 0.0f});
	GL::PushMatrix();
	// y down from the top row: the rectangle's rows 0..2 are the texture's rows 5..7 counted from the bottom.
	GL::LoadPixelMatrix(0.0f, 8.0f, 8.0f, 0.0f);
	Graphics::DrawTexture({1.0f, 0.0f, 2.0f, 3.0f}, *Texture2D::whiteTexture(), Color::red);
	// Moves what is drawn next by 4 along x, so the rectangle at x = 1 lands on column 5.
	GL::MultMatrix(Matrix4x4::Translate({4.0f, 0.0f, 0.0f}));
	// Half-transparent blue over clear black leaves blue at 0.5 and alpha at 0.5. If alpha were
	// scaled by itself, as the colour is, it would come out as 0.25.
	Graphics::DrawTexture({1.0f, 0.0f, 1.0f, 1.0f}, *Texture2D::whiteTexture(), {0.0f, 0.0f, 1.0f, 0.5f});
	GL::PopMatrix();
	// With the translation still in place x would be 1 + 4 = 5.
	const Vector4 kept = GL::modelview() * Vector4(1.0f, 2.0f, 3.0f, 1.0f);
	EXPECT_EQ(kept.x, 1.0f) << "the translation is gone with the popped model-view";
	Texture2D copy(8, 8, TextureFormat::RGBA32, false);
	copy.ReadPixels({0.0f, 0.0f, 8.0f, 8.0f}, 0, 0);
	RenderTexture::SetActive(nullptr);
	// Y counts from the bottom. The red rectangle covers columns 1 and 2 in rows 5 to 7, so (1, 7)
	// and (2, 5) are opposite corners and (1, 4), (0, 7) and (3, 7) lie just outside. The blue one
	// covers only (5, 7), with (6, 7) beside it.
	const struct Case {
		int X, Y;
		Color Expected;
	} cases[] = {
	    {1, 7, Color::red},        {2, 5, Color::red},        {1, 4, Color(0, 0, 0, 0)},
	    {0, 7, Color(0, 0, 0, 0)}, {3, 7, Color(0, 0, 0, 0)}, {5, 7, Color(0, 0, 128 / 255.0f, 128 / 255.0f)},
	    {6, 7, Color(0, 0, 0, 0)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
		const Color pixel = copy.GetPixel(c.X, c.Y);
		EXPECT_NEAR(pixel.r, c.Expected.r, 1.5f / 255.0f);
		EXPECT_NEAR(pixel.b, c.Expected.b, 1.5f / 255.0f);
		EXPECT_NEAR(pixel.a, c.Expected.a, 1.5f / 255.0f);
	}
}

// Inverts the camera's image through a material pass, as an image effect would.
class InvertImage : public Behaviour, public IRenderImageHook {
public:
	void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
		// Built once and kept for later frames. The vertex stage is borrowed from the blit shader,
		// so the fragment stage must take its coordinates under the name that stage writes, v_UV.
		static const auto s_Invert = std::make_shared<Shader>(
		    "Test/Invert", std::vector<ShaderPass>{{Shader::Find("Hidden/BlitCopy")->pass(0).VertexSource,
		                                            "#version 330 core\nin vec2 v_UV;\nuniform sampler2D _MainTex;\n"
		                                            "out vec4 o_Color;\nvoid main() { o_Color = vec4(1.0 - "
		                                            "texture(_MainTex, v_UV).rgb, 1.0); }\n"}});
		const Material invert(s_Invert);
		// The destination is passed on as received, so the hook doesn't decide where the camera's
		// image ends up.
		Graphics::Blit(source, destination, &invert, 0);
	}
};

TEST_F(SceneRendering, ImageHookReplacesWhatTheCameraShows) {
	m_Camera->sceneObject().AddComponent<InvertImage>();
	AddBox({0.0f, 0.0f, 3.0f}, Color::red);
	const RgbaImage frame = RenderFrame();
	// Red (255, 0, 0) turns into (0, 255, 255), and the black background at the corner into white;
	// alpha is written as 1 in both places.
	EXPECT_EQ(PixelAt(frame, WIDTH / 2, HEIGHT / 2), (Rgba{0, 255, 255, 255}));
	EXPECT_EQ(PixelAt(frame, 1, 1), (Rgba{255, 255, 255, 255}));
}

TEST_F(SceneRendering, SameMeshAndMaterialDrawInOneCall) {
	for (int i = 0; i < 40; ++i) {
		// Lays the boxes out in 5 rows of 8, all at the same depth.
		AddBox({static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8) - 2.0f, 12.0f}, Color::red);
	}
	const std::shared_ptr<Mesh> shared = PrimitiveMesh::Box(Vector3::one);
	const std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("Unlit/Color"));
	// AddBox makes a material for each box, so the renderers are given the very same mesh and
	// material objects here; equal colours alone would not show sharing.
	for (MeshRenderer* renderer : Object::FindAllOfType<MeshRenderer>()) {
		renderer->GetComponent<MeshFilter>()->SetSharedMesh(shared);
		renderer->SetSharedMaterial(material);
	}
	// Only the statistics of the frame matter here, so the pixels are dropped.
	static_cast<void>(RenderFrame());
	EXPECT_EQ(SceneRenderer::LastFrame().DrawCalls, 1);
	// Batching lowers the number of draw calls, but the record still lists 40 draws.
	EXPECT_EQ(SceneRenderer::LastFrame().Cameras.at(0).Draws.size(), 40u);

	// Asking one renderer for its own material takes it out of the batch.
	Object::FindFirstOfType<MeshRenderer>()->material()->SetColor(Color::green);
	static_cast<void>(RenderFrame());
	// The 39 boxes that still share the material go out in one call, the changed one in a second.
	EXPECT_EQ(SceneRenderer::LastFrame().DrawCalls, 2);
}
} // namespace
} // namespace Engine::Testing

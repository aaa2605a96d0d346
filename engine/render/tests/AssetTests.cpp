/*
 * Checks the asset side of rendering: pixel storage and image encoding, shader property tables,
 * the list of live materials, mesh normals, camera projection and the record of a frame. The plain
 * tests build their objects directly, while the camera tests use a fixture with a scene, a camera
 * and the Null backend. Encoded images are decoded with stb_image as well, so the file's contents
 * are judged apart from what LoadImage makes of them. Texture rows count from the bottom and file
 * rows from the top, and several expected pixels hinge on that flip.
 */
#include "engine/render/Texture2D.h"
#include "engine/testing_render/RenderTest.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Engine::Testing {
namespace {
TEST(Texture2DPixels, KeepTheFormatsPrecisionAndRoundTripThroughPng) {
	Texture2D texture(3, 2, TextureFormat::RGB24, false);
	// The alpha of 0.1 is given so that it can be lost: it has to read back as 1. Green rounds to
	// the nearest byte, 0.25 * 255 = 63.75 to 64, where cutting off the fraction would give 63.
	texture.SetPixel(2, 1, {0.5f, 0.25f, 1.0f, 0.1f});
	// RGB24 keeps bytes and no alpha: 0.5 is stored as 128/255.
	EXPECT_EQ(texture.GetPixel(2, 1), (Color{128 / 255.0f, 64 / 255.0f, 1.0f, 1.0f}));
	// Coordinates outside clamp to the edge.
	EXPECT_EQ(texture.GetPixel(9, 9), texture.GetPixel(2, 1));
	const std::vector<std::uint8_t> png = texture.EncodeToPNG();
	int width = 0;
	int height = 0;
	int channels = 0;
	// The last argument makes stb_image deliver four bytes a pixel whatever the file holds, which
	// is why pixel 2 of the first row starts at byte 2 * 4. The channels variable receives the
	// file's own count.
	stbi_uc* decoded = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
	ASSERT_NE(decoded, nullptr);
	EXPECT_EQ(width, 3);
	EXPECT_EQ(height, 2);
	// Pixel (2, 1) is on the top row of the image file, which starts at the top.
	EXPECT_EQ(decoded[2 * 4], 128);
	EXPECT_EQ(decoded[2 * 4 + 1], 64);
	stbi_image_free(decoded);
	// Starting at 1 x 1 proves that LoadImage takes over the file's size: without that, (2, 1)
	// would clamp to the single pixel there is.
	Texture2D loaded(1, 1);
	ASSERT_TRUE(loaded.LoadImage(png));
	EXPECT_EQ(loaded.GetPixel(2, 1), texture.GetPixel(2, 1));
}

TEST(Texture2DPixels, EncodeToJpegAsAJpegFileTheDecoderReadsBackCloseToTheOriginal) {
	// Left half red, right half blue, with the top row green: large flat areas survive the lossy encoding.
	Texture2D texture(16, 8);
	for (int y = 0; y < 8; ++y) {
		for (int x = 0; x < 16; ++x) {
			texture.SetPixel(x, y, y == 7 ? Color::green : (x < 8 ? Color::red : Color::blue));
		}
	}
	const std::vector<std::uint8_t> jpeg = texture.EncodeToJPG(95);
	// Stops the test here if the data is too short, since the marker checks below index from both
	// ends.
	ASSERT_GE(jpeg.size(), 4u);
	// The start-of-image marker, and the end-of-image marker last.
	EXPECT_EQ(jpeg[0], 0xFF);
	EXPECT_EQ(jpeg[1], 0xD8);
	EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
	EXPECT_EQ(jpeg[jpeg.size() - 1], 0xD9);
	int width = 0;
	int height = 0;
	int channels = 0;
	stbi_uc* decoded = stbi_load_from_memory(jpeg.data(), static_cast<int>(jpeg.size()), &width, &height, &channels, 3);
	ASSERT_NE(decoded, nullptr);
	EXPECT_EQ(width, 16);
	EXPECT_EQ(height, 8);
	EXPECT_EQ(channels, 3) << "no alpha in a JPEG";
	// The row counts from the top of the file and each pixel takes 3 bytes, so (13, 4) starts at
	// byte (4 * 16 + 13) * 3 = 231. The margin of 40 a channel allows for lossy compression.
	const auto near = [decoded](const int x, const int row, const int r, const int g, const int b) {
		const stbi_uc* pixel = decoded + (row * 16 + x) * 3;
		return std::abs(pixel[0] - r) < 40 && std::abs(pixel[1] - g) < 40 && std::abs(pixel[2] - b) < 40;
	};
	// File row 4 is texture row 7 - 4 = 3, well below the green row, and columns 2 and 13 keep
	// away from the red and blue border at 8.
	EXPECT_TRUE(near(2, 4, 255, 0, 0));
	EXPECT_TRUE(near(13, 4, 0, 0, 255));
	EXPECT_TRUE(near(4, 0, 0, 255, 0)) << "the texture's top row is the file's first";
	stbi_image_free(decoded);
	EXPECT_LT(texture.EncodeToJPG(1).size(), texture.EncodeToJPG(100).size());
}

TEST(Texture2DPixels, RefuseBlocksOutsideAndBytesThatAreNoImage) {
	Texture2D texture(4, 4);
	LogCapture log;
	// Columns 2 to 4 are asked for, but the last column is 3. The whole block is refused instead
	// of being cut to fit.
	EXPECT_TRUE(texture.GetPixels(2, 2, 3, 1).empty());
	// A 2 x 2 block needs four colours and gets three. Nothing may be written, not even the pixels
	// that have a colour, so (0, 0) stays clear.
	texture.SetPixels(0, 0, 2, 2, std::vector<Color>(3, Color::red));
	EXPECT_EQ(texture.GetPixel(0, 0), Color::clear);
	const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
	EXPECT_FALSE(texture.LoadImage(garbage));
	EXPECT_EQ(texture.width(), 4);
	// Three calls were refused but two errors are expected, so one refusal shows in its return
	// value without a [Texture2D] error.
	EXPECT_EQ(log.CountContaining(LogType::Error, "[Texture2D]"), 2);
	// This block ends exactly at the top row, 2 + 2 = 4, so it also proves that the bounds check
	// does not reject a block touching the edge.
	texture.SetPixels(1, 2, 2, 2, std::vector<Color>(4, Color::red));
	EXPECT_EQ(texture.GetPixels(1, 2, 2, 2), std::vector<Color>(4, Color::red));
}

TEST(ShaderProperties, BuiltinsDeclareTheirColourThenTheirTexture) {
	const std::shared_ptr<Shader> unlit = Shader::Find("Unlit/Color");
	ASSERT_EQ(unlit->GetPropertyCount(), 1);
	EXPECT_EQ(unlit->GetPropertyName(0), "_Color");
	const std::shared_ptr<Shader> standard = Shader::Find("Standard");
	ASSERT_EQ(standard->GetPropertyCount(), 2);
	EXPECT_EQ(standard->GetPropertyType(0), ShaderPropertyType::Color);
	EXPECT_EQ(standard->GetPropertyName(1), "_MainTex");
	EXPECT_EQ(standard->GetPropertyType(1), ShaderPropertyType::Texture);
	// An index equal to the count is the first one past the end. It throws, as a negative one
	// does, instead of returning an empty name or a default type.
	EXPECT_THROW((void)standard->GetPropertyName(2), std::out_of_range);
	EXPECT_THROW((void)standard->GetPropertyType(-1), std::out_of_range);
	// The pass is borrowed from a built-in shader, so this case depends on the property list
	// passed in and needs no source of its own.
	const Shader custom("Custom", {Shader::Find("Unlit/Color")->pass(0)}, 2000,
	                    {{"_Glow", ShaderPropertyType::Range}, {"_Tint", ShaderPropertyType::Color}});
	EXPECT_EQ(custom.GetPropertyName(1), "_Tint");
}

TEST(LiveMaterials, AreThoseHeldBySharedPointersInCreationOrder) {
	auto first = std::make_shared<Material>(Shader::Find("Unlit/Color"));
	auto copy = std::make_shared<Material>(*first);
	const Material onStack(Shader::Find("Unlit/Color"));
	// Counts are compared with each other, not with a fixed number, because materials made
	// elsewhere in the process may be alive too.
	std::size_t countWithCopy = 0;
	{
		// The returned list shares ownership of the materials. It has to go out of scope before
		// copy.reset(), or the copy would stay alive and still be found.
		const std::vector<std::shared_ptr<Material>> all = Material::FindAllLoaded();
		countWithCopy = all.size();
		const auto firstAt = std::find(all.begin(), all.end(), first);
		ASSERT_NE(firstAt, all.end());
		// Checked before the iterator is read one place further on, which would be undefined at
		// the end of the list.
		ASSERT_NE(firstAt + 1, all.end());
		EXPECT_EQ(*(firstAt + 1), copy);
		EXPECT_EQ(std::count_if(all.begin(), all.end(), [&](const auto& m) { return m.get() == &onStack; }), 0);
	}
	copy.reset();
	const std::vector<std::shared_ptr<Material>> after = Material::FindAllLoaded();
	EXPECT_EQ(after.size(), countWithCopy - 1);
	EXPECT_NE(std::find(after.begin(), after.end(), first), after.end());
}

TEST(MeshNormals, AreAreaWeightedAndPointOutOfEveryPrimitive) {
	Mesh mesh;
	// One triangle clockwise seen from -Z faces -Z.
	mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
	mesh.SetTriangles({0, 1, 2});
	mesh.RecalculateNormals();
	// The first edge is (0, 1, 0) and the second (1, 0, 0); their cross product is (0, 0, -1),
	// which is Vector3::back.
	EXPECT_EQ(mesh.normals().at(0), Vector3::back);
	for (const std::shared_ptr<Mesh>& primitive :
	     {PrimitiveMesh::Box(), PrimitiveMesh::Sphere(), PrimitiveMesh::Cylinder(), PrimitiveMesh::Capsule()}) {
		SCOPED_TRACE(primitive->name());
		const std::vector<int> triangles = primitive->triangles();
		const std::vector<Vector3>& v = primitive->vertices();
		for (std::size_t i = 0; i < triangles.size(); i += 3) {
			// The face direction below comes from the order of the three indices, so this loop
			// checks winding and does not read the stored normals.
			const Vector3 centre = (v[triangles[i]] + v[triangles[i + 1]] + v[triangles[i + 2]]) / 3.0f;
			const Vector3 face =
			    Vector3::Cross(v[triangles[i + 1]] - v[triangles[i]], v[triangles[i + 2]] - v[triangles[i]]);
			// Convex and centred on the origin: a front face points away from it (pole triangles have no area).
			ASSERT_GE(Vector3::Dot(face, centre), -1e-6f) << "triangle " << i / 3;
		}
	}
}

class CameraProjection : public RenderTest {
protected:
	CameraProjection() : RenderTest(DisplayBackend::Null) {}
};

TEST_F(CameraProjection, MapsWorldPointsToPixelsAsWorkedByHand) {
	// 60 degrees vertical on a 64 x 96 screen: tan 30 = 0.57735, aspect 2/3. The point (1, 0.5, 6) lands at
	// x = (1 + 1 / (6 * 0.57735 * 2/3)) / 2 * 64 = 45.86 and y = (1 + 0.5 / (6 * 0.57735)) / 2 * 96 = 54.93.
	const Vector3 screen = m_Camera->WorldToScreenPoint({1.0f, 0.5f, 6.0f});
	EXPECT_NEAR(screen.x, 45.86f, 0.01f);
	EXPECT_NEAR(screen.y, 54.93f, 0.01f);
	EXPECT_NEAR(screen.z, 6.0f, 1e-4f);
	EXPECT_TRUE(m_Camera->ScreenToWorldPoint(screen) == (Vector3{1.0f, 0.5f, 6.0f}));
	// The middle of the screen lies on the camera's axis, so the ray must run straight ahead
	// without any sideways part.
	const Ray ray = m_Camera->ScreenPointToRay({WIDTH / 2.0f, HEIGHT / 2.0f, 0.0f});
	EXPECT_TRUE(ray.direction == Vector3::forward);
	// The perspective checks have to come before this switch. From here on depth no longer scales
	// the position, so the point's z of 3 has no effect on y, which is 48 + 12 = 60.
	m_Camera->SetOrthographic(true);
	m_Camera->SetOrthographicSize(4.0f);
	// Half height 4 over 48 pixels, so 1 unit up is 12 pixels from the centre.
	EXPECT_NEAR(m_Camera->WorldToScreenPoint({0.0f, 1.0f, 3.0f}).y, 60.0f, 1e-3f);
}

TEST_F(CameraProjection, NullBackendRecordsWhatWouldBeDrawn) {
	MeshRenderer& shown = AddBox({0.0f, 0.0f, 5.0f}, Color::red);
	MeshRenderer& hidden = AddBox({1.0f, 0.0f, 5.0f}, Color::green);
	hidden.SetEnabled(false);
	// The image is not needed; the call is made because running a frame fills the record read
	// below.
	static_cast<void>(RenderFrame());
	const FrameRecord& frame = SceneRenderer::LastFrame();
	ASSERT_EQ(frame.Cameras.size(), 1u);
	ASSERT_EQ(frame.Cameras[0].Draws.size(), 1u);
	EXPECT_EQ(frame.Cameras[0].Draws[0].Source, Handle<Renderer>(&shown));
	EXPECT_EQ(frame.Cameras[0].Draws[0].DrawnMaterial->color(), Color::red);
	// The record lists one draw, yet the Null backend issues no draw calls, so the two counts
	// differ on purpose.
	EXPECT_EQ(frame.DrawCalls, 0);
}
} // namespace
} // namespace Engine::Testing

/*
 * Exercises the painting of material slots, first through direct calls to
 * ColorPaletteBase::SetMaterialColors and then through a ColorPaletteLinker on a mesh object. The
 * tests share a fixture with a live manager, whose table turns identifiers into colours, and three
 * materials on one shader. Slots are described by parallel lists of flags, identifiers and
 * property indexes, and results are read back from the materials themselves or from the renderer's
 * shared list.
 */
#include "ColorPaletteTestSupport.h"

#include "toolkit/color_palette/ColorPaletteBase.h"
#include "toolkit/color_palette/ColorPaletteLinker.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestLoop.h"

namespace Tarvo::ColorPalette::Testing {
namespace {
using Engine::Color;
using Engine::Material;

// A shader declaring two colour properties around a texture and a float.
std::shared_ptr<Engine::Shader> TwoColorShader() {
	// Property indexes in these tests count colour properties only: _Color is 0 and _EmissionColor
	// is 1, though they are declared second and fourth. Index 2 is therefore the first one out of
	// range.
	return std::make_shared<Engine::Shader>(
	    "Test/TwoColors", std::vector<Engine::ShaderPass>{Engine::ShaderPass{}}, 2000,
	    std::vector<Engine::ShaderProperty>{{"_MainTex", Engine::ShaderPropertyType::Texture},
	                                        {"_Color", Engine::ShaderPropertyType::Color},
	                                        {"_Glossiness", Engine::ShaderPropertyType::Float},
	                                        {"_EmissionColor", Engine::ShaderPropertyType::Color}});
}

class MaterialSlots : public ::testing::Test {
protected:
	// Members initialise in declaration order, so the loop and log capture exist before AddManager
	// creates its scene object, and m_Shader before the materials built on it. Keep this order.
	Engine::Testing::TestLoop m_Loop;
	Engine::Testing::LogCapture m_Log;
	ColorPaletteManager& m_Manager = AddManager();
	std::shared_ptr<Engine::Shader> m_Shader = TwoColorShader();
	std::vector<std::shared_ptr<Material>> m_Materials{std::make_shared<Material>(m_Shader),
	                                                   std::make_shared<Material>(m_Shader),
	                                                   std::make_shared<Material>(m_Shader)};
};

TEST_F(MaterialSlots, PaintTheChosenColourPropertyOfFlaggedSlots) {
	// Slot 0 takes red on property 1, slot 1 is skipped by its false flag despite having an
	// identifier, and slot 2 takes the Sky blue on property 0.
	ColorPaletteBase::SetMaterialColors(m_Materials, {true, false, true}, {RED_ID, RED_ID, SKY_ID}, {1, 0, 0});
	ExpectColor(m_Materials[0]->GetColor("_EmissionColor"), Color::red);
	ExpectColor(m_Materials[0]->GetColor("_Color"), Color::white);
	ExpectColor(m_Materials[1]->GetColor("_Color"), Color::white);
	ExpectColor(m_Materials[2]->GetColor("_Color"), Color::blue);
}

TEST_F(MaterialSlots, MismatchedOrBadSlotsStopThePainting) {
	const struct Case {
		const char* Name;
		std::vector<bool> Flags;
		std::vector<std::string> Ids;
		std::vector<int> Indexes;
		int PaintedSlots; // slots from the first on that took Painted on _Color; the rest stay black
		Color Painted;
		// True when exactly one "painting stopped" error is expected. Too few flags or indexes
		// paint nothing without that error, whereas a bad index or an absent identifier is met
		// midway, after earlier slots are painted.
		bool Error;
	} cases[] = {
	    {"two flags for three materials", {true, true}, {RED_ID, RED_ID, RED_ID}, {0, 0, 0}, 0, Color::red, false},
	    {"two indexes for three materials", {true, true, true}, {RED_ID, RED_ID, RED_ID}, {0, 0}, 0, Color::red, false},
	    {"index past the colour properties",
	     {true, true, true},
	     {RED_ID, RED_ID, RED_ID},
	     {0, 2, 0},
	     1,
	     Color::red,
	     true},
	    {"negative index", {true, true, true}, {RED_ID, RED_ID, RED_ID}, {0, 0, -1}, 2, Color::red, true},
	    {"slot without an identifier", {true, true, true}, {RED_ID}, {0, 0, 0}, 1, Color::red, true},
	    {"unknown identifier paints white",
	     {true, true, true},
	     {"nope", "nope", "nope"},
	     {0, 0, 0},
	     3,
	     Color::white,
	     false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// The cases reuse the same materials, so each starts from black, which differs from red
		// and from the white of an unknown identifier.
		for (const std::shared_ptr<Material>& material : m_Materials) {
			material->SetColor("_Color", Color::black);
		}
		m_Log.Clear();
		ColorPaletteBase::SetMaterialColors(m_Materials, c.Flags, c.Ids, c.Indexes);
		for (int i = 0; i < 3; ++i) {
			ExpectColor(m_Materials[static_cast<std::size_t>(i)]->GetColor("_Color"),
			            i < c.PaintedSlots ? c.Painted : Color::black);
		}
		EXPECT_EQ(m_Log.CountContaining(Engine::LogType::Error, "painting stopped"), c.Error ? 1 : 0);
	}
}

TEST_F(MaterialSlots, LinkerOnAMeshPaintsItsSharedMaterialsOnEnableAndOnLoad) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Mesh");
	// Kept inactive during setup so that the linker is first enabled with its materials and lists
	// already in place.
	object.SetActive(false);
	object.AddComponent<Engine::MeshRenderer>().SetSharedMaterials({m_Materials[0]});
	ColorPaletteLinker& linker = object.AddComponent<ColorPaletteLinker>();
	linker.m_ColorPaletteBaseVariables.m_ColorIDs = {SKY_ID};
	linker.m_ColorPaletteBaseVariables.m_ColorsIndexes = {0};
	linker.m_ColorPaletteBaseVariables.m_ChangeMaterialsColor = {true};
	object.SetActive(true);
	ExpectColor(m_Materials[0]->color(), Color::blue);

	m_Manager.InitializeNewData(Palette(Color::red, Color::green));
	m_Manager.LoadColorPalette(0);
	ExpectColor(m_Materials[0]->color(), Color::green);

	// A disabled linker ignores loads: Sky becomes yellow, yet the material keeps its green.
	object.SetActive(false);
	m_Manager.InitializeNewData(Palette(Color::red, Color::yellow));
	m_Manager.LoadColorPalette(1);
	ExpectColor(m_Materials[0]->color(), Color::green);
}

TEST_F(MaterialSlots, ReplaceMaterialInstancePutsTheSharedMaterialsBack) {
	m_Materials[0]->SetName("Wood");
	auto copy = std::make_shared<Material>(*m_Materials[0]);
	// The copy is a separate object bearing the original's name plus the instance suffix, so the
	// pointer comparison below can tell the two apart.
	copy->SetName(std::string("Wood") + std::string(ColorPaletteLinker::MATERIAL_INSTANCE_NAME));
	Engine::SceneObject& object = Engine::SceneObject::Create("Mesh");
	Engine::MeshRenderer& renderer = object.AddComponent<Engine::MeshRenderer>();
	renderer.SetSharedMaterials({copy, m_Materials[1]});
	ColorPaletteLinker& linker = object.AddComponent<ColorPaletteLinker>();

	linker.ReplaceMaterialInstance();

	// Fatal on mismatch, because the next lines index both slots.
	ASSERT_EQ(renderer.sharedMaterials().size(), 2u);
	EXPECT_EQ(renderer.sharedMaterials()[0], m_Materials[0]);
	EXPECT_EQ(renderer.sharedMaterials()[1], m_Materials[1]);
	// The linker's own list must follow the renderer's, or later painting would reach the replaced
	// copy.
	EXPECT_EQ(linker.m_ColorPaletteBaseVariables.Materials(), renderer.sharedMaterials());
}
} // namespace
} // namespace Tarvo::ColorPalette::Testing

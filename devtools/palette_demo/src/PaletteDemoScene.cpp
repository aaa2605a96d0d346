/*
 * Builds the palette sample: a colour table with three palettes, an inactive house template, two
 * spawners and a row of buttons. The part ids tie it together, being the keys in the table, in
 * each palette and in the linkers on the house, so loading a palette recolours the parts by id.
 * Build creates the manager and the template before the spawners and buttons that refer to them.
 */
#include "devtools/palette_demo/PaletteDemoScene.h"

#include "devtools/palette_demo/DEMO_ColoredComponentSpawner.h"

#include "devtools/sample_ui/SampleUi.h"

#include "toolkit/color_palette/ColorPaletteLinker.h"
#include "toolkit/color_palette/ColorPaletteManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string>

namespace Tarvo::ColorPalette::Demo {
using namespace Samples::SampleUi;

namespace {
// The table's colours, fixed so a palette's entries match them from one run to the next.
struct Part {
	const char* Id;
	const char* Name;
	Engine::Vector3 Offset;
	Engine::Vector3 Scale;
	float Tilt;
};
// Lower z puts the roof in front of the wall and the door in front of both. Taking scale as size,
// the wall spans y -30 to 30 and the door -30 to 4, so they share a base line. The roof is a 48
// square turned by 45 degrees, about 68 across its diagonal, centred on the wall's top edge.
constexpr Part PARTS[] = {
    {"6f1c2a8e-4b3d-4e5f-9a0b-1c2d3e4f5a60", "Wall", {0.0f, 0.0f, 0.0f}, {80.0f, 60.0f, 1.0f}, 0.0f},
    {"a3b4c5d6-e7f8-4a9b-8c0d-1e2f3a4b5c6d", "Roof", {0.0f, 30.0f, -0.1f}, {48.0f, 48.0f, 1.0f}, 45.0f},
    {"0d9e8f7a-6b5c-4d3e-a2f1-0e9d8c7b6a50", "Door", {0.0f, -13.0f, -0.2f}, {20.0f, 34.0f, 1.0f}, 0.0f},
};
struct PaletteColours {
	const char* Name;
	Engine::Color Wall;
	Engine::Color Roof;
	Engine::Color Door;
};
// The position here is the index that the palette buttons pass to LoadColorPalette, so reordering
// the rows changes what each button loads.
constexpr PaletteColours PALETTES[PaletteDemoScene::PALETTE_COUNT] = {
    {"Day", {0.95f, 0.9f, 0.75f, 1.0f}, {0.8f, 0.25f, 0.2f, 1.0f}, {0.45f, 0.3f, 0.15f, 1.0f}},
    {"Dusk", {0.45f, 0.4f, 0.65f, 1.0f}, {0.2f, 0.15f, 0.35f, 1.0f}, {0.95f, 0.75f, 0.3f, 1.0f}},
    {"Candy", {0.55f, 0.9f, 0.85f, 1.0f}, {0.95f, 0.45f, 0.7f, 1.0f}, {0.98f, 0.95f, 0.4f, 1.0f}},
};

std::shared_ptr<ColorPaletteData> MakePalette(const PaletteColours& colours) {
	auto palette = std::make_shared<ColorPaletteData>();
	// Must list the colours in the order of PARTS, with an entry for each part, because the loop
	// uses one index for both arrays.
	const Engine::Color* const byPart[] = {&colours.Wall, &colours.Roof, &colours.Door};
	for (std::size_t i = 0; i < std::size(PARTS); ++i) {
		palette->m_SavedColors->Add(PARTS[i].Id, ColorData(PARTS[i].Name, *byPart[i]));
	}
	return palette;
}

ColorPaletteManager& MakeManager() {
	ColorPaletteManager& manager = Engine::SceneObject::Create("ColorPalette").AddComponent<ColorPaletteManager>();
	const std::shared_ptr<ColorPaletteData> first = MakePalette(PALETTES[0]);
	// The live table starts with the first palette's colours, so the linkers find their ids before
	// a button has been pressed.
	for (const auto& [id, data] : *first->m_SavedColors) {
		manager.ColorsDictionary()->Add(id, data);
	}
	// The first palette is added here as well, as its own object, so that index 0 brings back the
	// starting colours.
	for (const PaletteColours& colours : PALETTES) {
		manager.InitializeNewData(MakePalette(colours));
	}
	return manager;
}

// The house: each part a square sprite that takes its colour from the table.
Engine::SceneObject& MakeTemplate() {
	Engine::SceneObject& house = Engine::SceneObject::Create("House");
	house.SetActive(false);
	for (const Part& part : PARTS) {
		Engine::SceneObject& piece = Engine::SceneObject::Create(part.Name);
		// The piece is parented to the inactive house before it gets its components, so the
		// linker's id is in place before a copy becomes active. Passing false makes the transform
		// values set below local to the house.
		piece.transform().SetParent(&house.transform(), false);
		piece.transform().SetLocalPosition(part.Offset);
		piece.transform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, part.Tilt));
		piece.transform().SetLocalScale(part.Scale);
		piece.AddComponent<Engine::SpriteRenderer>().SetSprite(WhiteSquare());
		piece.AddComponent<ColorPaletteLinker>().m_ColorID = part.Id;
	}
	return house;
}

DEMO_ColoredComponentSpawner& MakeSpawner(const std::string& name, Engine::SceneObject& original,
                                          const Engine::Vector3 at) {
	Engine::SceneObject& object = Engine::SceneObject::Create(name);
	object.transform().SetPosition(at);
	DEMO_ColoredComponentSpawner& spawner = object.AddComponent<DEMO_ColoredComponentSpawner>();
	spawner.m_ObjectToSpawn = &original;
	return spawner;
}
} // namespace

PaletteDemoScene::Parts PaletteDemoScene::Build() {
	MakePixelCamera();
	Engine::Transform& canvas = MakeCanvas().transform();
	Label(canvas, "Help", At(0.0f, 310.0f, 380.0f, 40.0f), "Space: a house at each spawner", 22.0f);
	Parts parts;
	parts.Manager = &MakeManager();
	parts.Template = &MakeTemplate();
	parts.Spawner = &MakeSpawner("Spawner", *parts.Template, {110.0f, 400.0f, 0.0f});
	Engine::SceneObject& root = Engine::SceneObject::Create("SpawnRoot");
	root.transform().SetPosition({290.0f, 400.0f, 0.0f});
	root.transform().SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, -20.0f));
	parts.SpawnRoot = &root.transform();
	parts.RootSpawner = &MakeSpawner("RootSpawner", *parts.Template, {290.0f, 220.0f, 0.0f});
	// With a root set, this spawner's own position no longer matters: it stands at y = 220, yet
	// its copies appear at the root's y = 400, tilted by -20 degrees.
	parts.RootSpawner->m_SpawnRoot = &root.transform();
	// Label offsets count from the middle of the view. At a width of 405 the spawner's x of 110
	// lies 92.5 left of centre, which gives -92, and the root's 290 gives 88 in the same way.
	Label(canvas, "Here", At(-92.0f, -20.0f, 160.0f, 30.0f), "where it stands", 18.0f);
	Label(canvas, "Under", At(88.0f, -20.0f, 160.0f, 30.0f), "under a tilted root", 18.0f);
	for (int i = 0; i < PALETTE_COUNT; ++i) {
		Engine::Button& button =
		    MakeButton(canvas, PALETTES[i].Name, At(-120.0f + 120.0f * static_cast<float>(i), -250.0f, 100.0f, 44.0f));
		ColorPaletteManager* const manager = parts.Manager;
		// Captures the pointer and the index by value, because the listener outlives both the loop
		// variable and the local parts.
		button.onClick.AddListener([manager, i] { manager->LoadColorPalette(i); });
		parts.PaletteButtons[static_cast<std::size_t>(i)] = &button;
	}
	return parts;
}

void PaletteDemoScene::Register() {
	Engine::SceneManager::RegisterScene(std::string(NAME), [] { static_cast<void>(Build()); });
}
} // namespace Tarvo::ColorPalette::Demo

/*
 * Builds a playable leaderboard scene in code: painted sprites, helper components, a masked list
 * of rows and two buttons. Build registers the sprites first, then fills the helper and
 * leaderboard objects while they are inactive and switches them on once their references are set,
 * so nothing on them wakes half wired. The controller receives two row templates and the holders
 * its rows go in; the manager joins it on the same object, and the buttons call the manager.
 * Sprites travel by name, so a registered name and the one handed to a component must agree.
 */
#include "devtools/leaderboard_demo/LeaderboardDemoScene.h"

#include "devtools/leaderboard_demo/DEMO_LeaderboardPlayer.h"

#include "devtools/sample_ui/SampleUi.h"

#include "meta_packages/leaderboard/LeaderboardArrow.h"
#include "meta_packages/leaderboard/LeaderboardController.h"
#include "meta_packages/leaderboard/LeaderboardManager.h"
#include "meta_packages/leaderboard/PseudonymGenerator.h"
#include "meta_packages/leaderboard/TileDisplayer.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace Tarvo::Leaderboard::Demo {
using namespace Samples::SampleUi;

namespace {
// Rows are laid out in the controller's units (100 a row, 1100 wide) and drawn at this scale.
constexpr float LIST_SCALE = 0.3f;
constexpr float ROW_WIDTH = 1100.0f;
constexpr float ROW_HEIGHT = 100.0f;
constexpr float LIST_BOTTOM = 100.0f;
// In canvas units, unlike the row sizes: a row takes 100 * 0.3 = 30 of them, so the view has room
// for 16 rows set edge to edge.
constexpr float VIEW_HEIGHT = 480.0f;
constexpr int ARROW_SIDE = 16;

constexpr std::string_view UP_ARROW = "DEMO_LeaderboardUp";
constexpr std::string_view NULL_ARROW = "DEMO_LeaderboardNull";
constexpr std::string_view DOWN_ARROW = "DEMO_LeaderboardDown";
// Runs parallel to FLAG_STRIPES: RegisterSprites uses one index for both, so a new flag needs an
// entry in each.
const char* const FLAGS[] = {"DEMO_FlagA", "DEMO_FlagB", "DEMO_FlagC"};
const Engine::Color FLAG_STRIPES[][3] = {
    {{0.1f, 0.3f, 0.75f, 1.0f}, {0.95f, 0.95f, 0.95f, 1.0f}, {0.85f, 0.15f, 0.2f, 1.0f}},
    {{0.1f, 0.55f, 0.25f, 1.0f}, {0.95f, 0.95f, 0.95f, 1.0f}, {0.9f, 0.45f, 0.1f, 1.0f}},
    {{0.1f, 0.1f, 0.1f, 1.0f}, {0.85f, 0.1f, 0.1f, 1.0f}, {0.98f, 0.8f, 0.1f, 1.0f}},
};
const Engine::Color ROW_COLOUR{0.92f, 0.92f, 0.95f, 1.0f};
// The drawing test tells the rows apart mainly by blue: 0.15 here is about 38 of 255, the rivals'
// 0.95 about 242.
const Engine::Color PLAYER_COLOUR{1.0f, 0.82f, 0.15f, 1.0f};

// The arrows (a triangle up or down, a bar for no change) and the striped flags, made once per build.
void RegisterSprites() {
	const auto triangle = [](const bool up, const Engine::Color colour) {
		return PaintedSprite(ARROW_SIDE, ARROW_SIDE, [up, colour](const int x, const int y) {
			// Counts from the tip towards the base, so flipping y is all that separates the up
			// arrow from the down one.
			const int row = up ? ARROW_SIDE - 1 - y : y;
			// Doubling keeps the centre, which lies between pixels 7 and 8, in whole numbers. Row
			// 15 fills all 16 pixels and row 1 just x = 7 and 8; row 0 stays clear, because the
			// left side is odd and so at least 1.
			return std::abs(2 * x + 1 - ARROW_SIDE) <= row ? colour : Engine::Color::clear;
		});
	};
	Engine::Sprite::Register(UP_ARROW, triangle(true, {0.2f, 0.7f, 0.3f, 1.0f}));
	Engine::Sprite::Register(DOWN_ARROW, triangle(false, {0.85f, 0.25f, 0.2f, 1.0f}));
	Engine::Sprite::Register(NULL_ARROW, PaintedSprite(ARROW_SIDE, ARROW_SIDE, [](int /*x*/, const int y) {
		                         // The doubled distance is odd, so 4 lets through 1 and 3: the bar
		                         // covers y = 6 to 9, the middle four rows of 16.
		                         return std::abs(2 * y + 1 - ARROW_SIDE) <= 4 ? Engine::Color(0.5f, 0.5f, 0.55f, 1.0f)
		                                                                      : Engine::Color::clear;
	                         }));
	for (std::size_t flag = 0; flag < std::size(FLAGS); ++flag) {
		Engine::Sprite::Register(FLAGS[flag], PaintedSprite(9, 6, [flag](const int x, int /*y*/) {
			                         // x / 3 splits the 9 pixels into three upright stripes: 0 to
			                         // 2, 3 to 5 and 6 to 8.
			                         return FLAG_STRIPES[flag][static_cast<std::size_t>(x / 3)];
		                         }));
	}
}

Engine::Text& RowLabel(Engine::Transform& visual, const char* name, const float left, const float right,
                       const Engine::TextAnchor alignment) {
	// left and right are fractions of the row's width: 0.02 to 0.3 covers 22 to 330 of the 1100
	// units.
	Engine::Text& label = Label(visual, name, {{left, 0.0f}, {right, 1.0f}}, "", 56.0f, INK);
	label.SetAlignment(alignment);
	return label;
}

Engine::Image& RowImage(Engine::Transform& visual, const char* name, const float x, const Engine::Vector2 size) {
	// Anchored to the middle of the left edge with a centred pivot, so x places the image's centre
	// in row units. The flag at 370, 72 wide, spans 334 to 406 and fits between the rank, which
	// ends at 330, and the name, which starts at 418.
	Engine::Image& image =
	    Box(visual, name, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, size, {x, 0.0f}}, Engine::Color::white);
	image.SetRaycastTarget(false);
	return image;
}

// A row of the list: rank, flag, name and arrow from the left, score on the right, over a band of colour.
TileDisplayer& MakeRow(Engine::Transform& holder, const char* name, const Engine::Color& colour) {
	Engine::RectTransform& row =
	    Engine::CreateRect(name, holder, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {ROW_WIDTH, ROW_HEIGHT}});
	// Trimming 0.05 at the top and bottom leaves a band of 90 units, so rows set edge to edge show
	// a gap of 10 between their bands.
	Engine::Image& band = Box(row, "Visual", {{0.0f, 0.05f}, {1.0f, 0.95f}}, colour);
	band.SetRaycastTarget(false);
	Engine::Transform& visual = band.transform();
	TileDisplayer& tile = row.sceneObject().AddComponent<TileDisplayer>();
	// The labels and images are children of the band, so moving or hiding m_Visual takes them
	// along while the row's own rect keeps its place in the layout.
	tile.m_Visual = &band.sceneObject();
	tile.m_RankText = &RowLabel(visual, "Rank", 0.02f, 0.3f, Engine::TextAnchor::MiddleLeft);
	tile.m_Flag = &RowImage(visual, "Flag", 370.0f, {72.0f, 48.0f});
	tile.m_Pseudonym = &RowLabel(visual, "Name", 0.38f, 0.78f, Engine::TextAnchor::MiddleLeft);
	tile.m_ScoreText = &RowLabel(visual, "Score", 0.7f, 0.9f, Engine::TextAnchor::MiddleRight);
	tile.m_ClimbArrow = &RowImage(visual, "Arrow", ROW_WIDTH - 50.0f, {56.0f, 56.0f});
	return tile;
}

// Where the list sits: centred at the bottom of the view, drawn at the list's scale.
Engine::RectTransform& ListRect(const std::string& name, Engine::Transform& parent, const float bottom) {
	// Anchor and pivot both sit at the bottom centre, so the scale and a change of height leave
	// the lower edge where it is. The 2000 units of height draw as 600, which is 120 more than the
	// view shows.
	Engine::RectTransform& rect = Engine::CreateRect(
	    name, parent, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {ROW_WIDTH, 20.0f * ROW_HEIGHT}, {0.0f, bottom}});
	rect.SetLocalScale({LIST_SCALE, LIST_SCALE, 1.0f});
	return rect;
}

LeaderboardController& MakeController(Engine::Transform& canvas) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Leaderboard");
	// Stays inactive even on return: Build still has to add the manager before the two may wake.
	object.SetActive(false);
	LeaderboardController& controller = object.AddComponent<LeaderboardController>();

	// Rows below the view go to the top through the hidden part above it.
	Engine::RectTransform& view = Engine::CreateRect(
	    "View", canvas,
	    {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {ROW_WIDTH * LIST_SCALE, VIEW_HEIGHT}, {0.0f, LIST_BOTTOM}});
	view.sceneObject().AddComponent<Engine::Mask>();
	Engine::RectTransform& tiles = ListRect("Tiles", view, 0.0f);
	Engine::VerticalLayoutGroup& layout = tiles.sceneObject().AddComponent<Engine::VerticalLayoutGroup>();
	layout.childAlignment = Engine::TextAnchor::UpperCenter;
	Engine::ContentFitter& fitter = tiles.sceneObject().AddComponent<Engine::ContentFitter>();
	fitter.verticalFit = Engine::ContentFitter::FitMode::PreferredSize;
	controller.m_TilesParent = &static_cast<Engine::Transform&>(tiles);
	controller.m_VerticalGroup = &layout;
	controller.m_SizeFilter = &fitter;
	// Lies on the canvas, outside the mask, so a row moved here is not clipped. Tiles sits at 0
	// inside a view that starts at LIST_BOTTOM, so this offset and the shared scale make the two
	// holders line up.
	controller.m_PlayerTileTempParent = &static_cast<Engine::Transform&>(ListRect("Lifted", canvas, LIST_BOTTOM));

	// The row templates wait, never awake, under an inactive holder.
	Engine::SceneObject& holder = Engine::SceneObject::Create("RowTemplates");
	holder.SetActive(false);
	controller.m_TileTemplate = &MakeRow(holder.transform(), "Rival", ROW_COLOUR);
	TileDisplayer& player = MakeRow(holder.transform(), "Player", PLAYER_COLOUR);
	// The score lives on the player's row itself, and the tests look it up on that row's object.
	player.sceneObject().AddComponent<DEMO_LeaderboardPlayer>();
	// The player has no flag: its image would show as a blank box.
	player.m_Flag.Get()->SetColor(Engine::Color::clear);
	controller.m_TilePlayer = &player;
	controller.m_Flags.assign(std::begin(FLAGS), std::end(FLAGS));
	return controller;
}

void MakeHelpers() {
	Engine::SceneObject& object = Engine::SceneObject::Create("LeaderboardHelpers");
	// Inactive until the sprite names and the names table are set, so both components wake with
	// their data.
	object.SetActive(false);
	LeaderboardArrow& arrows = object.AddComponent<LeaderboardArrow>();
	arrows.m_UpArrow = UP_ARROW;
	arrows.m_NullArrow = NULL_ARROW;
	arrows.m_DownArrow = DOWN_ARROW;
	object.AddComponent<PseudonymGenerator>().m_PseudonymCSV = LeaderboardDemoScene::PSEUDONYMS;
	object.SetActive(true);
}
} // namespace

LeaderboardDemoScene::Parts LeaderboardDemoScene::Build() {
	Engine::Camera& camera = Engine::SceneObject::Create("Main Camera").AddComponent<Engine::Camera>();
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor(BACKGROUND);
	RegisterSprites();
	MakeHelpers();
	Engine::Transform& canvas = MakeCanvas().transform();
	LeaderboardController& controller = MakeController(canvas);
	Label(canvas, "Title", At(0.0f, 320.0f, 380.0f, 40.0f), "Leaderboard", 30.0f);
	Label(canvas, "Help", At(0.0f, 285.0f, 380.0f, 30.0f), "Score, then climb past who you beat", 20.0f);

	Parts parts;
	// Manager and controller share one object, so a single SetActive(true) wakes both, after the
	// link between them is made.
	Engine::SceneObject& managerObject = controller.sceneObject();
	parts.Manager = &managerObject.AddComponent<LeaderboardManager>();
	parts.Manager->m_LeaderboardController = &controller;
	managerObject.SetActive(true);
	// The listeners copy this pointer because parts is a local that ends with Build. The manager
	// has to live as long as the buttons can be clicked.
	LeaderboardManager* const manager = parts.Manager;
	parts.Score = &MakeButton(canvas, "Score +10", At(-90.0f, -320.0f, 150.0f, 48.0f));
	parts.Score->onClick.AddListener([manager] { manager->ComputeScore(); });
	// A climb needs a new score first, so the climb button scores too.
	parts.Climb = &MakeButton(canvas, "+10 and climb", At(90.0f, -320.0f, 150.0f, 48.0f));
	parts.Climb->onClick.AddListener([manager] { manager->DEMO_LaunchClimb(); });
	return parts;
}

void LeaderboardDemoScene::Register() {
	// Parts holds plain pointers, so dropping it here destroys none of the objects that Build
	// made.
	Engine::SceneManager::RegisterScene(std::string(NAME), [] { static_cast<void>(Build()); });
}
} // namespace Tarvo::Leaderboard::Demo

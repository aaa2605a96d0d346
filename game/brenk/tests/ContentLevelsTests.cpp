/*
 * Tests the rules of play that the authored content has to keep, beyond its references resolving.
 * Most tests read the level files as JSON trees and collect what they name; the first one builds
 * each level and lets its LevelBuilder lay the track again. The others compare levels with each
 * other and with SceneValues.json, measure trigger zones against the fastest speed found, ask the
 * localization engine for each text and check the scene values themselves. The fixture supplies
 * the loaded files, and failure messages name the file at fault.
 */
#include "ContentWorld.h"

#include "game/brenk/BonusMultiplier.h"
#include "game/brenk/ChestRoomController.h"
#include "game/brenk/LevelInfo_Brenk.h"

#include "game_template/track_bricks/LevelBrick.h"
#include "game_template/track_bricks/LevelBuilder.h"

#include "toolkit/localization/LocalizationEngine.h"

#include "engine/testing/LogCapture.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
using BrenkTests::ContentCheck;
using BrenkTests::ContentFile;
using BrenkTests::Names;
using BrenkTests::Node;
using BrenkTests::Where;
using Engine::Json;
using Tarvo::Localization::LocalizationEngine;

// A lower bound: more levels pass without a change here.
constexpr std::size_t LEAST_LEVELS = 8;

// What one level holds, read from its file.
struct LevelContent {
	// A node without a template may add an empty name. That does no harm, since the tests look for
	// given names or for the "Brick_" prefix.
	std::set<std::string> Templates;
	std::set<std::string> Types;
	int Obstacles = 0;
};

[[nodiscard]] LevelContent Contents(const ContentFile& level) {
	LevelContent content;
	BrenkTests::ContentTree::Walk(level.Name, level.Tree, nullptr, [&content](const Node& node) {
		const std::string name = node.Json.GetString("template");
		content.Templates.insert(name);
		// Only nodes placed from these two templates count as obstacles, so a new kind of obstacle
		// has to be added here to count towards the difficulty.
		content.Obstacles += name == "Rock" || name == "Gate" ? 1 : 0;
		for (const Json& entry : BrenkTests::ContentTree::Components(node.Json)) {
			content.Types.insert(entry.GetString("type"));
		}
	});
	return content;
}

// Shown level numbers are key levels when listed, or every modulo levels after the last listed one.
[[nodiscard]] bool IsKeyLevel(const Json& levelManager, const int32_t shown) {
	std::vector<int32_t> listed;
	for (const Json& level : levelManager.Find("m_KeyLevels")->Elements()) {
		listed.push_back(level.AsInt());
	}
	const int32_t modulo = levelManager.GetInt("m_KeyLevelModulo");
	if (std::find(listed.begin(), listed.end(), shown) != listed.end()) {
		return true;
	}
	// The repeat counts from the list's last entry, so the list has to be in ascending order. The
	// test for a positive modulo comes first and keeps the remainder from dividing by zero.
	return !listed.empty() && modulo > 0 && shown > listed.back() && (shown - listed.back()) % modulo == 0;
}

TEST_F(ContentCheck, EveryLevelBuildsWithItsTrackStartEndAndRailHolder) {
	EXPECT_GE(Levels.size(), LEAST_LEVELS) << "Library.json: m_Levels";
	for (const ContentFile& level : Levels) {
		Engine::SceneObject* const built = Engine::AuthoredObjects::Build(level.Tree);
		ASSERT_NE(built, nullptr) << level.Name;
		Mirrowick::Brenk::LevelInfo_Brenk* const info = built->GetComponent<Mirrowick::Brenk::LevelInfo_Brenk>();
		ASSERT_NE(info, nullptr) << level.Name << ": <root>: no LevelInfo_Brenk";
		// The references are read only after this call, which resolves them on the freshly built
		// level.
		info->ResolveReferences();
		EXPECT_NE(info->StartPoint.Get(), nullptr) << level.Name << ": LevelInfo_Brenk.StartPoint";
		EXPECT_NE(info->EndPoint.Get(), nullptr) << level.Name << ": LevelInfo_Brenk.EndPoint";
		EXPECT_NE(info->PathMesh.Get(), nullptr) << level.Name << ": LevelInfo_Brenk.PathMesh";
		auto* const builder = info->LevelBuilder.Get();
		ASSERT_NE(builder, nullptr) << level.Name << ": LevelInfo_Brenk.LevelBuilder";
		builder->FindBricks();
		// Compares the bricks found with the direct children of the track, so a child that is not
		// a brick shows as a difference.
		EXPECT_EQ(static_cast<int>(builder->LevelBricks().size()), builder->transform().childCount())
		    << level.Name << ": every child of the track is a brick";
		// The authored poses are those the builder lays the bricks at, so each brick starts where the last ends.
		std::vector<Engine::Vector3> authored;
		// The positions are copied before PlaceBricks moves anything; read afterwards, they would
		// be compared with themselves.
		for (const auto& brick : builder->LevelBricks()) {
			authored.push_back(brick.Get()->transform().position());
		}
		builder->PlaceBricks();
		for (std::size_t i = 0; i < authored.size(); ++i) {
			const Engine::Vector3 laid = builder->LevelBricks()[i].Get()->transform().position();
			// A thousandth of a unit is allowed for rounding in the file and in the sums along the
			// track.
			EXPECT_LT((laid - authored[i]).magnitude(), 1e-3f)
			    << level.Name << ": Track/" << builder->LevelBricks()[i].Get()->sceneObject().name()
			    << " is not where the brick before it ends";
		}
		// Built after the bricks are laid, so the paths follow the final positions. The count is a
		// lower bound, and more paths than bricks also pass.
		builder->BuildPath();
		EXPECT_GE(builder->Paths().size(), builder->LevelBricks().size()) << level.Name << ": every brick has a path";
		Engine::Object::DestroyImmediate(built);
	}
}

TEST_F(ContentCheck, TheLevelsUseEveryBrickTypeForksOfTwoAndThreeJumpsSpeedZonesKeysAndBothEndings) {
	// The sets gather over all levels, so it is enough that one level uses a thing.
	std::set<int> types;
	std::set<std::string> templates;
	std::set<std::string> components;
	for (const ContentFile& level : Levels) {
		const LevelContent content = Contents(level);
		templates.insert(content.Templates.begin(), content.Templates.end());
		components.insert(content.Types.begin(), content.Types.end());
		for (const std::string& model : content.Templates) {
			// The prefix keeps templates that are not bricks, such as Coin or Gift, away from
			// BrickTypeOf.
			if (model.starts_with("Brick_")) {
				types.insert(static_cast<int>(BrenkTests::BrickTypeOf(model)));
			}
		}
	}
	// The run-out bricks are named in the Library and not in a level file, so these lists count as
	// use too.
	for (const char* list : {"m_LoopingList", "m_MultiplierContainerList"}) {
		for (const std::string& model : Names(Library, list)) {
			types.insert(static_cast<int>(BrenkTests::BrickTypeOf(model)));
		}
	}
	// Types are numbered from 1 up to and including LAST_BRICK_TYPE; a missing one is reported by
	// its number.
	for (int type = 1; type <= BrenkTests::LAST_BRICK_TYPE; ++type) {
		EXPECT_TRUE(types.contains(type)) << "no level uses a brick of type " << type;
	}
	// The run-out's path rebuilders come with its patterns.
	for (const char* type :
	     {"DoublePathSwitcher", "TriplePathSwitcher", "KeyLevelBrick", "EndLevel", "EndLevelPatternManager"}) {
		EXPECT_TRUE(components.contains(type)) << "no level has a " << type;
	}
	for (const char* name : {"Jump_Small", "Jump_Big", "SpeedZone_Fast", "SpeedZone_Slow", "Station", "Gift",
	                         "CollectiblePassenger", "Flyer", "Coin", "EndLevelPattern"}) {
		EXPECT_TRUE(templates.contains(name)) << "no level places a " << name;
	}
}

// Rising means never falling: obstacle counts of 0, 2, 2, 5 pass, while 0, 3, 2 fails at the third
// level.
TEST_F(ContentCheck, TheLevelsRiseInDifficultyOnlyKeyLevelsHoldAKeyAndTheFirstLeadWagonSeatsTwo) {
	const std::optional<Json> values = Engine::Resources::LoadJson(BrenkTests::SCENE_VALUES);
	ASSERT_TRUE(values.has_value());
	const Json* const levelManager = values->Find("LevelManager");
	ASSERT_NE(levelManager, nullptr) << "SceneValues.json: LevelManager";
	int previous = 0;
	for (std::size_t i = 0; i < Levels.size(); ++i) {
		const LevelContent content = Contents(Levels[i]);
		EXPECT_GE(content.Obstacles, previous) << Levels[i].Name << ": fewer obstacles than the level before";
		previous = content.Obstacles;
		// Players see levels counted from 1, so Levels[0] is asked about as level 1. The
		// comparison works both ways: a key level needs the brick, and no other level may have it.
		const bool key = IsKeyLevel(*levelManager, static_cast<int32_t>(i) + 1);
		EXPECT_EQ(content.Types.contains("KeyLevelBrick"), key)
		    << Levels[i].Name << (key ? ": a key level without a key brick" : ": a key brick outside the key levels");
	}
	// Stops the test before Levels[0] is read from an empty list.
	ASSERT_FALSE(Levels.empty());
	EXPECT_EQ(Contents(Levels[0]).Obstacles, 0) << Levels[0].Name << ": the first level has no obstacle";

	// Stays at -1 when the first level has no Train/Wagon_0, which the failure shows as distinct
	// from a wagon with 0 passengers.
	int seated = -1;
	BrenkTests::ContentTree::Walk(Levels[0].Name, Levels[0].Tree, nullptr, [&seated](const Node& node) {
		if (node.Path != "Train/Wagon_0") {
			return;
		}
		seated = 0;
		for (const Json& entry : BrenkTests::ContentTree::Components(node.Json)) {
			const Json* const places = entry.Find("m_Places");
			// The loop condition also covers components without m_Places, which add nothing.
			for (std::size_t i = 0; places != nullptr && i < places->Size(); ++i) {
				// A place counts as taken when it names a stickman; an empty name is a free seat.
				seated += (*places)[i].GetString("m_Stickman").empty() ? 0 : 1;
			}
		}
	});
	EXPECT_GE(seated, 2) << Levels[0].Name << ": Train/Wagon_0: the lead wagon seats at least two passengers";
}

// Works in two passes over all files, since a zone in one file can be crossed at a speed set in
// another. The top speed has to be final before any zone is measured.
TEST_F(ContentCheck, SpeedsStayBelowThirtyAndEveryTriggerZoneIsDeeperThanAStepAtTopSpeed) {
	float topSpeed = 0.0f;
	const auto speeds = [&topSpeed](const Node& node) {
		for (const Json& entry : BrenkTests::ContentTree::Components(node.Json)) {
			std::vector<float> forward;
			if (entry.GetString("type") == "PathFollower") {
				forward.push_back(entry.GetFloat("m_ForwardSpeed"));
			}
			if (const Json* const list = entry.Find("m_Speeds")) {
				for (const Json& speed : list->Elements()) {
					// Only entries with SpeedType 0 count as forward speeds; the others are
					// neither limited nor part of the top speed.
					if (speed.GetInt("SpeedType") == 0) {
						forward.push_back(speed.GetFloat("NewSpeed"));
					}
				}
			}
			for (const float speed : forward) {
				// Both ends are excluded: a speed of 0 fails, and so does one equal to the limit.
				EXPECT_TRUE(speed > 0.0f && speed < BrenkTests::SPEED_LIMIT) << Where(node) << ": speed " << speed;
				topSpeed = std::max(topSpeed, speed);
			}
		}
	};
	for (const ContentFile* file : AllFiles()) {
		BrenkTests::ContentTree::Walk(file->Name, file->Tree, nullptr, speeds);
	}
	// With no speed found the step would be 0 and any zone with some depth would pass, so the test
	// stops here.
	ASSERT_GT(topSpeed, 0.0f);
	// The distance covered between two physics steps. At a speed of 20 and a step of 0.02 it is
	// 0.4, so a zone 0.3 deep could lie wholly between two positions and never be touched.
	const float step = topSpeed * BrenkTests::PHYSICS_STEP;
	for (const ContentFile* file : AllFiles()) {
		BrenkTests::ContentTree::Walk(file->Name, file->Tree, nullptr, [step](const Node& node) {
			for (const Json& entry : BrenkTests::ContentTree::Components(node.Json)) {
				if (entry.GetString("type") != "BoxCollider" || !entry.GetBool("isTrigger")) {
					continue;
				}
				const Json* const size = entry.Find("size");
				// Guards the read of the third number below. A failure leaves only this lambda, so
				// the walk goes on to the next node.
				ASSERT_TRUE(size != nullptr && size->Size() == 3) << Where(node) << ": BoxCollider.size";
				EXPECT_GT((*size)[2].AsFloat(), step) << Where(node) << ": a trigger zone a step at top speed crosses";
			}
		});
	}
}

TEST_F(ContentCheck, EveryTextIdHasItsOwnTextInEveryLanguage) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Localization");
	// Kept inactive until the component has its table name, so that it does not start up without
	// one.
	object.SetActive(false);
	object.AddComponent<LocalizationEngine>().m_LocalizationCSV = "Localization";
	object.SetActive(true);
	const std::optional<std::string> table = Engine::Resources::LoadText("Localization");
	ASSERT_TRUE(table.has_value()) << "Localization.csv does not load";
	// Ids the code shows come first, so one missing from the table is reported too; the rows of
	// the table are added below.
	std::vector<std::string> ids{std::string(Mirrowick::Brenk::BonusMultiplier::LOCALIZATION_MULTIPLIER_ID),
	                             std::string(Mirrowick::Brenk::ChestRoomController::LOCALIZATION_MULTIPLIER_ID)};
	std::istringstream lines(*table);
	std::string line;
	// Drops the heading row, which holds no text id.
	std::getline(lines, line);
	while (std::getline(lines, line)) {
		if (!line.empty()) {
			// Takes what stands before the first semicolon, so "UI/Win/Title;Level complete!;"
			// gives "UI/Win/Title".
			ids.push_back(line.substr(0, line.find(';')));
		}
	}
	using Language = LocalizationEngine::Language;
	const Language languages[] = {Language::ENG, Language::FRA, Language::ITA,
	                              Language::SPA, Language::GER, Language::CHI};
	Engine::Testing::LogCapture log;
	for (const std::string& id : ids) {
		for (const Language language : languages) {
			// Counted anew for each lookup, so a warning about an earlier id or language is not
			// blamed on this one.
			const int warnings = log.CountContaining(Engine::LogType::Warning, "[Localization]");
			const std::string text = LocalizationEngine::GetRawText(id, language);
			// A text can be there and still not be the language's own, so an answer that comes
			// with a new localization warning fails as well.
			EXPECT_TRUE(!text.empty() && text != LocalizationEngine::LOCALIZATION_ERROR &&
			            log.CountContaining(Engine::LogType::Warning, "[Localization]") == warnings)
			    << "Localization.csv: " << id << " has no text of its own in language " << static_cast<int>(language);
		}
	}
}

TEST_F(ContentCheck, TheSceneValuesStartAtTheMenuAndFillTheBurstsCalendarChestRoomShopAndWheel) {
	const std::optional<Json> values = Engine::Resources::LoadJson(BrenkTests::SCENE_VALUES);
	ASSERT_TRUE(values.has_value()) << "SceneValues.json does not load";
	// A missing section is recorded as a failure and answered with an empty object. That object is
	// static because the lambda returns a reference, which has to outlive the call.
	const auto section = [&values](const char* name) -> const Json& {
		const Json* const found = values->Find(name);
		EXPECT_NE(found, nullptr) << "SceneValues.json: " << name;
		static const Json none = Json::MakeObject();
		return found != nullptr ? *found : none;
	};
	// The expected value is 0, so the fallback of -1 makes an absent member fail instead of
	// passing as the menu.
	EXPECT_EQ(section("GameManager").GetInt("m_StartingState", -1), 0) << "SceneValues.json: GameManager: MENU";
	EXPECT_EQ(section("GameManager").GetInt("m_ShowRateDialogLevel"), 5) << "SceneValues.json: GameManager";
	EXPECT_EQ(section("InterfaceManager").GetInt("m_GestureToStart", -1), 0) << "SceneValues.json: TAP";
	const Json& bursts = *section("CoinManager").Find("m_SpawnCoinsCount");
	ASSERT_EQ(bursts.Size(), 4u) << "SceneValues.json: CoinManager.m_SpawnCoinsCount: one per burst size";
	for (std::size_t i = 0; i < bursts.Size(); ++i) {
		// The first burst needs at least 1 coin and each later one at least one more than the
		// burst before: after 5, another 5 fails and 6 passes.
		EXPECT_GE(bursts[i].AsInt(), i == 0 ? 1 : bursts[i - 1].AsInt() + 1)
		    << "SceneValues.json: CoinManager.m_SpawnCoinsCount[" << i << "]";
	}
	const Json& days = *section("DailyRewardCalendar").Find("m_Days");
	ASSERT_EQ(days.Size(), 7u) << "SceneValues.json: DailyRewardCalendar.m_Days: a seven-day calendar";
	for (std::size_t i = 0; i < days.Size(); ++i) {
		EXPECT_GT(days[i].GetInt("m_Value"), 0) << "SceneValues.json: DailyRewardCalendar.m_Days[" << i << "]";
	}
	const Json& room = section("ChestRoomController");
	EXPECT_EQ(room.GetInt("m_Chests"), 9) << "SceneValues.json: ChestRoomController.m_Chests";
	EXPECT_EQ(room.GetInt("m_KeyIcons"), 3) << "SceneValues.json: ChestRoomController.m_KeyIcons";
	EXPECT_EQ(room.Find("m_ChanceToGetBestReward")->Size(), 3u) << "SceneValues.json: one chance per key batch";
	EXPECT_GT(room.GetFloat("m_WaitGoToHomeDelay"), 0.0f) << "SceneValues.json: ChestRoomController";
	EXPECT_GT(room.GetInt("m_BestCurrencyReward"), 0) << "SceneValues.json: ChestRoomController";
	EXPECT_EQ(section("ShopUI").Find("m_Tabs")->Size(), 2u) << "SceneValues.json: ShopUI.m_Tabs";
	const Json& wheel = section("BonusMultiplier");
	const Json& limits = *wheel.Find("m_AngleMultiplierLimits");
	EXPECT_EQ(limits.Size(), wheel.Find("m_MultiplierValues")->Size()) << "SceneValues.json: one value per limit";
	// Starts at the second limit, as each is compared with the one before it; equal neighbours
	// fail.
	for (std::size_t i = 1; i < limits.Size(); ++i) {
		EXPECT_GT(limits[i].AsFloat(), limits[i - 1].AsFloat())
		    << "SceneValues.json: BonusMultiplier.m_AngleMultiplierLimits[" << i << "] ascending";
	}
	// The limits ascend, so the last is the greatest and checking it alone covers the rest. It may
	// equal the swing's angle.
	EXPECT_LE(limits[limits.Size() - 1].AsFloat(), wheel.GetFloat("m_MultiplierAngleValue"))
	    << "SceneValues.json: BonusMultiplier: the last limit within the swing";
}
} // namespace

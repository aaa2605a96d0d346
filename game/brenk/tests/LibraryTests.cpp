/*
 * Tests how the game's Library component gets its values, looks up skins and prices, and turns a
 * wagon's axes into an ejection force. The first test writes the asset before adding the
 * component, so the fields can be compared with what was written. The second works on the game's
 * own library and edits the save record between calls, since the lookups follow the record's
 * current state. The last needs no game, just a test loop and two transforms.
 */
#include "BrenkWorld.h"

#include "game/brenk/Data.h"

#include "game_template/save_system/Save.h"

#include "engine/math/Quaternion.h"
#include "engine/testing/LogCapture.h"

#include <vector>

using BrenkTests::BrenkWorld;
using Engine::LogType;
using Mirrowick::Brenk::Data;
using Mirrowick::Brenk::Library;
using Mirrowick::Brenk::SkinType;

TEST_F(BrenkWorld, TheLibraryReadsItsDataAssetAndKeepsTheDefaultsOfWhatIsNotAuthored) {
	WriteResource("Library", R"({"m_Levels": ["Levels/Level1", "Levels/Level2"], "m_AngleValueMax": 2.5,
	                             "MinMaxEffectSpeed": [12, 40], "WagonDetectionIndex": 1})");
	const Library& library = Engine::SceneObject::Create("Library").AddComponent<Library>();
	EXPECT_EQ(library.m_Levels, (std::vector<std::string>{"Levels/Level1", "Levels/Level2"}));
	EXPECT_FLOAT_EQ(library.m_AngleValueMax, 2.5f);
	EXPECT_FLOAT_EQ(library.MinMaxEffectSpeed.x, 12.0f);
	EXPECT_FLOAT_EQ(library.MinMaxEffectSpeed.y, 40.0f);
	EXPECT_EQ(library.WagonDetectionIndex, 1);
	// From here on nothing was written in the asset, so these values are the component's own
	// defaults.
	EXPECT_FLOAT_EQ(library.MinMaxForwardSpeed.x, 0.0f);
	EXPECT_FLOAT_EQ(library.MinMaxForwardSpeed.y, 30.0f);
	EXPECT_TRUE(library.m_CameraWithFirstWagon);
	EXPECT_FLOAT_EQ(library.SpeedMultiplier, 1.0f);
	EXPECT_FLOAT_EQ(library.ObstacleSpeedDecreased, 10.0f);
	EXPECT_EQ(library.Collectible_Amount, 5);
	EXPECT_TRUE(library.PassengerSkins.empty());
}

TEST_F(BrenkWorld, PricesUnlockedSkinsAndSelectedSkinsComeFromTheRecord) {
	CreateGame();
	// Besides two priced skins, the cases cover an index past the priced ones, a negative index
	// and the wagon type, which all give 0.
	const struct PriceCase {
		SkinType Type;
		int Index;
		int Price;
	} prices[] = {{SkinType::Passenger, 1, 250}, {SkinType::Passenger, 2, 500}, {SkinType::Passenger, 3, 0},
	              {SkinType::Passenger, -1, 0},  {SkinType::Wagon, 1, 0},       {SkinType::Wagon, 2, 0}};
	for (const PriceCase& c : prices) {
		SCOPED_TRACE(c.Index);
		EXPECT_EQ(TheLibrary->GetSkinPrice(c.Type, c.Index), c.Price);
	}
	Data& record = *Quennel::SaveSystem::BaseData::GetInstance<Data>();
	record.PassengerSkinsUnlocked = {true, false, true};
	// The flags match skins by position: {true, false, true} gives skins 0 and 2, in library
	// order.
	EXPECT_EQ(TheLibrary->GetUnlockedSkins(), (std::vector<const Mirrowick::Brenk::PassengerSkinDataAsset*>{
	                                              TheLibrary->PassengerSkins[0], TheLibrary->PassengerSkins[2]}));
	record.CurrentSkinWagonID = 1;
	EXPECT_EQ(TheLibrary->GetLoadedWagonSkin(), TheLibrary->WagonSkins[1]);
	Engine::Testing::LogCapture log;
	// An id without a skin falls back to skin 0 and logs one warning.
	record.CurrentSkinWagonID = 2;
	EXPECT_EQ(TheLibrary->GetLoadedWagonSkin(), TheLibrary->WagonSkins[0]);
	EXPECT_EQ(log.Count(LogType::Warning, "[Library] No wagon skin has the id 2; skin 0 is given"), 1);
}

TEST(BrenkLibrary, TheEjectionForceFollowsTheTransformsAxes) {
	Engine::Testing::TestLoop loop;
	Engine::Transform& unrotated = Engine::SceneObject::Create("Wagon").transform();
	// The vector's x goes along the transform's forward axis and y along its up axis, both times
	// the multiplier: 5 x 2 = 10 on z, 10 x 2 = 20 on y.
	const Engine::Vector3 force = Library::ComputeAddForce(unrotated, {5.0f, 10.0f, 0.0f}, 2.0f);
	EXPECT_FLOAT_EQ(force.x, 0.0f);
	EXPECT_FLOAT_EQ(force.y, 20.0f);
	EXPECT_FLOAT_EQ(force.z, 10.0f);
	Engine::Transform& turned = Engine::SceneObject::Create("Turned").transform();
	turned.SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
	// After a 90 degree yaw, forward is +x and right is -z, so 1 forward and 3 to the right give x
	// 1 and z -3.
	const Engine::Vector3 sideways = Library::ComputeAddForce(turned, {1.0f, 0.0f, 3.0f}, 1.0f);
	EXPECT_NEAR(sideways.x, 1.0f, 1e-5f);
	EXPECT_NEAR(sideways.z, -3.0f, 1e-5f);
}

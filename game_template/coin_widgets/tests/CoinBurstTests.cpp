/*
 * Runs the two coin effects and the delayed counter in small scenes and checks what is shown and
 * credited as frames pass. Each test steps the loop itself, 0.05 s a frame, so every wait is
 * written as a number of frames. The fixture first points the preference store at a temporary
 * folder and loads a record, because the coin balance is a field of that record. The test bodies
 * then build their objects, fill the public fields, and alternate calls with steps.
 */
#include "game_template/coin_widgets/CoinAnimation_Spread.h"
#include "game_template/coin_widgets/CoinInstantiator.h"

#include "game_template/core/Coins.h"
#include "game_template/save_system/BaseData.h"
#include "game_template/save_system/LevelBasedData.h"
#include "game_template/save_system/Save.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/SharedRandom.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Quennel::GameTemplate::UIWidget {
namespace {
using Quennel::SaveSystem::BaseData;

class CoinBurstTest : public ::testing::Test {
protected:
	CoinBurstTest() {
		// The variable must be set before the reload, so that the store is read again with the
		// temporary folder in place.
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		Engine::PreferenceStore::ReloadForTests();
		(void)SaveSystem::Save::Load<SaveSystem::LevelBasedData>(nullptr, SaveSystem::Save::KEYNAME);
		// Must follow the load: without a loaded record there is no balance to reach, and the
		// access raises. Written straight to the record, so no change is announced.
		BaseData::Instance().coins = 0;
	}
	// The body runs before the members are destroyed, so the variable and the folder both still
	// exist during this reload.
	~CoinBurstTest() override { Engine::PreferenceStore::ReloadForTests(); }

	static Engine::SceneObject& UIElement(const std::string& name, Engine::Transform* parent,
	                                      const Engine::Vector3& position) {
		Engine::SceneObject& object = Engine::SceneObject::Create(name);
		Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
		rect.SetParent(parent, false);
		// Set after the parent, so the position asked for is the one the element ends up with.
		rect.SetPosition(position);
		return object;
	}

	// Members are destroyed in reverse order: the loop, then the environment, then the folder. The
	// variable therefore never names a folder that is already gone.
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
	Engine::Testing::TestLoop m_Loop{0.05f};
};

TEST_F(CoinBurstTest, SpreadCreditsAtOnceAndBumpsTheIconPerArrivingSprite) {
	Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
	canvas.AddComponent<Engine::Canvas>();
	Engine::SceneObject& icon = UIElement("Icon", &canvas.transform(), {300, 600, 0});
	Engine::SceneObject& sprite = UIElement("Sprite", &canvas.transform(), {0, 0, 0});
	sprite.AddComponent<Engine::Image>();
	sprite.SetActive(false);
	Engine::SceneObject& burstObject = UIElement("Burst", &canvas.transform(), {100, 100, 0});
	burstObject.SetActive(false); // the spawner fills its pool when it wakes
	auto& spawner = burstObject.AddComponent<Tarvo::Widgets::SpriteBurstSpawner>();
	spawner.m_PooledObject = &sprite;
	spawner.m_InitialCount = 4;
	spawner.m_DestinationTransform = &icon.transform();
	burstObject.SetActive(true);
	CoinAnimation_Spread& animation = Engine::SceneObject::Create("Coins").AddComponent<CoinAnimation_Spread>();
	animation.m_CoinIconToBump = &icon;
	// Sets the sprites only, not the coins: here 4 sprites stand for a credit of 50.
	animation.m_AmountToSpawn = 4;
	m_Loop.Step();

	animation.Play(50);
	EXPECT_EQ(BaseData::Instance().coins, 50) << "credited before any sprite arrives";
	EXPECT_EQ(spawner.RemainingSprites(), 4);
	float largest = 1.0f;
	// Stops after 60 frames, 3 s, so a sprite that never arrives fails the check below instead of
	// hanging the test. The scale is sampled on each frame because a bump has faded again by the
	// end.
	for (int frame = 0; frame < 60 && spawner.RemainingSprites() > 0; ++frame) {
		m_Loop.Step();
		largest = std::max(largest, icon.transform().localScale().x);
	}
	EXPECT_EQ(spawner.RemainingSprites(), 0);
	// The last arrival's bump grows over the frame after it.
	m_Loop.Step();
	largest = std::max(largest, icon.transform().localScale().x);
	EXPECT_GT(largest, 1.1f) << "the icon bumped";
	// Another 4 frames, 0.2 s, are enough for the icon to shrink back to its normal size.
	m_Loop.Step(4);
	EXPECT_NEAR(icon.transform().localScale().x, 1.0f, 1e-4f) << "and came back";
}

TEST_F(CoinBurstTest, IncreaseCoinCountCountsAfterItsDelay) {
	Engine::SceneObject& counterObject = Engine::SceneObject::Create("Counter");
	counterObject.AddComponent<Engine::Text>();
	auto& counter = counterObject.AddComponent<Tarvo::Widgets::CountingText>();
	CoinAnimation_Spread& animation = Engine::SceneObject::Create("Coins").AddComponent<CoinAnimation_Spread>();
	animation.m_CoinCountingText = &counter;
	m_Loop.Step();
	animation.SetCoinText(7);
	EXPECT_EQ(counterObject.GetComponent<Engine::Text>()->text(), "7");
	animation.IncreaseCoinCount(40, 0.2f);
	// 3 frames are 0.15 s, still inside the 0.2 s delay.
	m_Loop.Step(3);
	EXPECT_EQ(counterObject.GetComponent<Engine::Text>()->text(), "7") << "still waiting";
	// 17 frames in all make 0.85 s, past the 0.2 s delay plus 0.5 s of counting. The label ends at
	// 40, not 47: the first argument is the number to reach, not an amount added to the 7 shown.
	m_Loop.Step(14);
	EXPECT_EQ(counterObject.GetComponent<Engine::Text>()->text(), "40") << "counted within 0.5 s";
}

TEST_F(CoinBurstTest, InstantiatorShowsATenthOfTheCoinsAtMostItsCapAndEachCopyGoesOnArrival) {
	Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
	canvas.AddComponent<Engine::Canvas>();
	Engine::SceneObject& display = UIElement("Display", &canvas.transform(), {50, 700, 0});
	Engine::SceneObject& point = UIElement("Point", &canvas.transform(), {200, 300, 0});
	Engine::SceneObject& mover = UIElement("Mover", &canvas.transform(), {0, 0, 0});
	Engine::SceneObject& coinTemplate = UIElement("Coin", &canvas.transform(), {0, 0, 0});
	auto& instantiator = Engine::SceneObject::Create("Instantiator").AddComponent<CoinInstantiator>();
	instantiator.m_UIHolder = &display;
	instantiator.m_Instanciator = &point;
	instantiator.m_ObjectInstantiator = &mover;
	instantiator.m_Template = &coinTemplate;
	// A fixed seed gives the same random numbers on every run.
	Engine::SharedRandom::SetSeed(5);
	// Taken once the four elements are attached, so it is both the count to return to and the
	// child index of the first copy.
	const int before = canvas.transform().childCount();

	const struct Case {
		int Coins;
		bool EveryObject;
		int Copies;
	} cases[] = {{9, false, 0}, {95, false, 9}, {5000, false, 100}, {7, true, 7}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Coins);
		instantiator.m_DisplayEveryObject = c.EveryObject;
		instantiator.InstantiateObject(c.Coins, nullptr);
		EXPECT_EQ(canvas.transform().childCount() - before, c.Copies);
		EXPECT_EQ(mover.transform().position(), point.transform().position());
		if (c.Copies > 0) {
			EXPECT_EQ(canvas.transform().GetChild(before)->position(), point.transform().position())
			    << "copies start on the source's rectangle";
		}
		// Allows 1 s of flight plus 0.02 s per copy, turned into frames, with 3 to spare. For 9
		// copies: 1.18 / 0.05 = 23.6, cut to 23, so 26 frames. The next case needs the canvas
		// empty of copies, as it counts from the same base.
		m_Loop.Step(1 + static_cast<int>((1.0f + 0.02f * static_cast<float>(c.Copies)) / 0.05f) + 2);
		EXPECT_EQ(canvas.transform().childCount(), before) << "every copy is gone at the end of its flight";
	}
}
} // namespace
} // namespace Quennel::GameTemplate::UIWidget

/*
 * Checks which event enumeration the audio manager picks when both the sample and the game
 * register one, and how it turns numbers into names. The sample registers first and is found
 * alone, then the game's registration takes its place.
 */
#include "devtools/audio_demo/DEMO_AudioEvents.h"
#include "game/brenk/AudioEvents.h"
#include "toolkit/audio/AudioManager.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace {
using Engine::Reflection::MarkedEnumerations;
using Tarvo::Audio::AudioManager;

// Registrations are shared across tests, so they are cleared on both sides of each one.
class SoundEventEnumerations : public testing::Test {
protected:
	void SetUp() override { MarkedEnumerations::ResetForTests(); }
	void TearDown() override { MarkedEnumerations::ResetForTests(); }
	Engine::Testing::TestLoop m_Loop;
};
} // namespace

TEST_F(SoundEventEnumerations, TheGamesEventsWinOverTheDemosAndNameTheirMembers) {
	Tarvo::AudioManager::Demo::RegisterDemoAudioEvents();
	ASSERT_EQ(AudioManager::FindMainAudioEnum()->FullName, "Tarvo.AudioManager.Demo.DEMO_AudioEvents")
	    << "reached while the main module holds no marked type";

	Mirrowick::Brenk::RegisterAudioEvents();
	// The repeated call must add nothing, as the count of 27 below confirms.
	Mirrowick::Brenk::RegisterAudioEvents();
	Engine::SceneObject::Create("Audio").AddComponent<AudioManager>();
	const struct Case {
		// Values run from 0 to 26, so 27 has no member and its name is its own digits.
		int Number;
		const char* Name;
	} cases[] = {{0, "None"}, {13, "Wind"}, {21, "Key_Spawn"}, {26, "Gift_Collect"}, {27, "27"}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Number);
		EXPECT_EQ(AudioManager::IntToMainEnum(c.Number)->Name, c.Name);
	}
	EXPECT_EQ(AudioManager::FindMainAudioEnum()->Values.size(), 27u);
	EXPECT_EQ(Tarvo::Audio::EventValue(Mirrowick::Brenk::AudioEvents::ChestRoom_Opening)->Name, "ChestRoom_Opening");
}

/*
 * Checks the game's sound table against the enumeration that names its events. Registration comes
 * first so that reflection can find the enumeration; its names, less None, must then equal the
 * table's keys exactly. After that each event's clip is checked for length, volume and a resource
 * of its own.
 */
#include "game/brenk/AudioEvents.h"

#include "toolkit/audio/AudioEnumAttribute.h"
#include "toolkit/audio/AudioEventsData.h"

#include "engine/reflection/MarkedEnumerations.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {
using Engine::Reflection::MarkedEnumerations;

// The event table and clips made by scripts/make-sounds, from the project's assets.
TEST(GameSounds, EverySoundEventOfTheGameHasItsOwnShortClipThatLoads) {
	Engine::Resources::ResetForTests();
	Mirrowick::Brenk::RegisterAudioEvents();
	const std::optional<Engine::Reflection::MarkedEnumeration> events =
	    MarkedEnumerations::FindFirst<Tarvo::Audio::AudioEnumAttribute>(MarkedEnumerations::MainModuleName());
	ASSERT_TRUE(events.has_value());
	// Opened before the load, so warnings and errors raised while loading are counted by the
	// checks at the end.
	Engine::Testing::LogCapture log;
	const auto* const table = Engine::Resources::Load<Tarvo::Audio::AudioEventsData>("Sounds/AudioEvents");
	ASSERT_NE(table, nullptr);

	std::set<std::string> expected;
	for (const Engine::Reflection::EnumerationValue& member : events->Values) {
		if (member.Name != "None") {
			expected.insert(member.Name);
		}
	}
	EXPECT_EQ(expected.size(), 26u);
	std::set<std::string> keys;
	for (const std::string& key : table->Events().Keys()) {
		keys.insert(key);
	}
	EXPECT_EQ(keys, expected) << "one event per member but None, and no other";
	std::set<std::string> clipNames;
	for (const std::string& name : expected) {
		SCOPED_TRACE(name);
		const Tarvo::Audio::AudioData event = table->GetEvent(name);
		// Fatal, since the lines below index the first clip and follow its pointer.
		ASSERT_EQ(event.Clips.size(), 1u);
		ASSERT_NE(event.Clips[0], nullptr);
		EXPECT_GT(event.Clips[0]->length(), 0.05f);
		EXPECT_LE(event.Clips[0]->length(), 2.0f);
		// The set drops repeats, so one clip used by two events would leave 25 names against 26
		// events.
		clipNames.insert(event.Clips[0]->resourceName());
		EXPECT_GT(event.Volume, 0.0f);
	}
	EXPECT_EQ(clipNames.size(), expected.size()) << "no two events share a clip";
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, ""), 0);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, ""), 0);
	Engine::Resources::ResetForTests();
}
} // namespace

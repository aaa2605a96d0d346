/*
 * Covers mixers, their groups and the volumes exposed by name. Groups sit under a master group,
 * and a group's gain takes in the volume of those above it, with volumes given in decibels. A
 * parameter can be read or set only after ExposeVolume has tied its name to a group of the same
 * mixer. The first tests build mixers by calls; the last builds them from JSON, where unusable
 * entries are skipped and data of the wrong shape gives null.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {
TEST(AudioMixerParameters, OnlyExposedNamesAreReadAndWritten) {
	const std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Main");
	const std::shared_ptr<AudioMixerGroup> ambience = mixer->AddGroup("Ambience");
	const std::shared_ptr<AudioMixer> other = AudioMixer::Create("Other");
	// A value no volume here has, to show that a failed GetFloat leaves its output argument
	// untouched.
	float value = 7.0f;
	EXPECT_FALSE(mixer->GetFloat("AmbienceVolume", value));
	EXPECT_FALSE(mixer->SetFloat("AmbienceVolume", -10.0f));
	EXPECT_FLOAT_EQ(value, 7.0f);

	ASSERT_TRUE(mixer->ExposeVolume("AmbienceVolume", *ambience));
	EXPECT_FALSE(mixer->ExposeVolume("AmbienceVolume", *mixer->masterGroup())) << "the name is taken";
	EXPECT_FALSE(mixer->ExposeVolume("OtherVolume", *other->masterGroup())) << "a group of another mixer";
	ASSERT_TRUE(mixer->GetFloat("AmbienceVolume", value));
	EXPECT_FLOAT_EQ(value, 0.0f);
	ASSERT_TRUE(mixer->SetFloat("AmbienceVolume", 25.0f));
	ASSERT_TRUE(mixer->GetFloat("AmbienceVolume", value));
	EXPECT_FLOAT_EQ(value, 25.0f) << "the value reads back as set";
	// A gain is 10^(dB / 20), so the cap of +20 dB gives 10, where 25 dB would have given about
	// 17.8.
	EXPECT_NEAR(ambience->Gain(), 10.0f, 1e-4f) << "but plays at +20 dB at most";
	EXPECT_EQ(mixer->FindGroup("Ambience"), ambience);
	EXPECT_EQ(ambience->audioMixer(), mixer);
	EXPECT_EQ(ambience->parent(), mixer->masterGroup().get());
}

TEST(AudioMixerGroups, AGroupHandleKeepsItsMixerAlive) {
	// The mixer's own handle is a temporary that is gone after this line; from here on the group
	// handle alone has to keep the mixer reachable.
	std::shared_ptr<AudioMixerGroup> group = AudioMixer::Create("Main")->AddGroup("Effects");
	ASSERT_NE(group->audioMixer(), nullptr);
	EXPECT_EQ(group->audioMixer()->name(), "Main");
	group->audioMixer()->masterGroup()->SetVolume(-80.0f);
	// Exactly zero is expected: -80 dB counts as silence, not as the 0.0001 the formula would
	// give.
	EXPECT_FLOAT_EQ(group->Gain(), 0.0f) << "silence above silences the group";
}

TEST(AudioMixerData, GroupsAndParametersReadAsDataSkipWhatIsUnusable) {
	const std::optional<Json> json = Json::Parse(R"({
		"groups": [
			{"name": "Ambience", "volume": -6},
			{"name": "Birds", "parent": "Ambience"},
			{"name": "Lost", "parent": "Nowhere"},
			{"parent": "Master"}
		],
		"exposed": [
			{"parameter": "MainVolume", "group": "Master"},
			{"parameter": "AmbienceVolume", "group": "Ambience"},
			{"parameter": "AmbienceVolume", "group": "Birds"},
			{"parameter": "LostVolume", "group": "Lost"}
		],
		"unknown": 1
	})");
	ASSERT_TRUE(json.has_value());
	Testing::LogCapture capture;
	const std::shared_ptr<AudioMixer> mixer = AudioMixer::FromJson("Main", *json);
	ASSERT_NE(mixer, nullptr);
	const std::shared_ptr<AudioMixerGroup> birds = mixer->FindGroup("Birds");
	ASSERT_NE(birds, nullptr);
	EXPECT_EQ(birds->parent(), mixer->FindGroup("Ambience").get());
	EXPECT_EQ(mixer->FindGroup("Lost"), nullptr);
	float value = 0.0f;
	ASSERT_TRUE(mixer->GetFloat("AmbienceVolume", value));
	EXPECT_FLOAT_EQ(value, -6.0f) << "the parameter is the Ambience group's, the second exposure was refused";
	EXPECT_TRUE(mixer->GetFloat("MainVolume", value));
	EXPECT_FALSE(mixer->GetFloat("LostVolume", value));
	// One warning for each unusable entry: the group with an unknown parent, the group without a
	// name, the parameter name used twice and the exposure of the group that was skipped.
	EXPECT_EQ(capture.CountContaining(LogType::Warning, "[Audio] Mixer \"Main\""), 4);

	// These parse as JSON, so the result can be dereferenced, but have the wrong shape: a list at
	// the top, a number for the groups, an object for the exposures.
	for (const char* malformed : {"[]", R"({"groups": 3})", R"({"exposed": {}})"}) {
		SCOPED_TRACE(malformed);
		EXPECT_EQ(AudioMixer::FromJson("Bad", *Json::Parse(malformed)), nullptr);
	}
}
} // namespace
} // namespace Engine

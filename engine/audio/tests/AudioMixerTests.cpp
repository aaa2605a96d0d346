#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {
TEST(AudioMixerParameters, OnlyExposedNamesAreReadAndWritten) {
	const std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Main");
	const std::shared_ptr<AudioMixerGroup> ambience = mixer->AddGroup("Ambience");
	const std::shared_ptr<AudioMixer> other = AudioMixer::Create("Other");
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
	EXPECT_NEAR(ambience->Gain(), 10.0f, 1e-4f) << "but plays at +20 dB at most";
	EXPECT_EQ(mixer->FindGroup("Ambience"), ambience);
	EXPECT_EQ(ambience->audioMixer(), mixer);
	EXPECT_EQ(ambience->parent(), mixer->masterGroup().get());
}

TEST(AudioMixerGroups, AGroupHandleKeepsItsMixerAlive) {
	std::shared_ptr<AudioMixerGroup> group = AudioMixer::Create("Main")->AddGroup("Effects");
	ASSERT_NE(group->audioMixer(), nullptr);
	EXPECT_EQ(group->audioMixer()->name(), "Main");
	group->audioMixer()->masterGroup()->SetVolume(-80.0f);
	EXPECT_FLOAT_EQ(group->Gain(), 0.0f) << "silence above silences the group";
}
} // namespace
} // namespace Engine

/*
 * Checks that showing an ad silences the audio manager and that closing it brings the sound back.
 * The fixture adds fake ads to the audio scene, and the tests look at either the mixer value or
 * the rendered samples.
 */
#include "AudioTestScene.h"

#include "mobile_services/testing/FakeAds.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Tarvo::Audio::Testing {
namespace {
using namespace MobileToolkit::Ads;

// The audio scene with the ad flow on the fake platform, whose overlays are closed through their buttons.
class AudioManagerAds : public AudioTestScene {
protected:
	void SetUp() override {
		AudioTestScene::SetUp();
		MobileToolkit::Testing::StartFakeAds(m_World, MobileToolkit::Testing::FakeAdSettings());
		// Three seconds of stepping give the fake ads time to load; both kinds must be ready
		// before a test shows one.
		m_World.Sdk.StepSeconds(3.0);
		ASSERT_TRUE(AdManager::IsAdReady(AdType::Interstitial));
		ASSERT_TRUE(AdManager::IsAdReady(AdType::RewardedVideo));
	}

	MobileToolkit::Testing::ToolkitTestWorld m_World{0.02f};
};
} // namespace

TEST_F(AudioManagerAds, TheMainVolumeIsOffWhileAnInterstitialShowsAndBackAfterIt) {
	CreateManager();
	// 0.8 maps to 0 dB on the mixer, the level expected again once the ad is closed.
	AudioManager::SetVolume(0.8f);
	ASSERT_TRUE(AdManager::ShowAd(AdType::Interstitial));
	EXPECT_FLOAT_EQ(MixerValue("MainVolume"), -80.0f);
	MobileToolkit::Testing::Press("EditorFakeAds_Interstitial", "CloseButton");
	EXPECT_FLOAT_EQ(MixerValue("MainVolume"), 0.0f);
}

TEST_F(AudioManagerAds, ARewardedVideoSilencesWhatPlaysUntilItHides) {
	SetEvent("Wind", 4.0f, SoundType::Ambience);
	CreateManager();
	// Looping, so the silence during the ad cannot come from the clip ending.
	ASSERT_TRUE(AudioManager::Play(TestSounds::Wind, true));
	m_World.Sdk.Loop.Step(3);
	EXPECT_GT(LastFrameRms(), 0.1f);
	ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
	m_World.Sdk.Loop.Step(3);
	EXPECT_LT(LastFrameRms(), 1e-4f);
	MobileToolkit::Testing::Press("EditorFakeAds_Rewarded", "CloseButton");
	m_World.Sdk.Loop.Step(3);
	EXPECT_GT(LastFrameRms(), 0.1f);
}
} // namespace Tarvo::Audio::Testing

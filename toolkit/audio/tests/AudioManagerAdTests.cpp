#include "AudioTestScene.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/ads/AdPlatformRegistry.h"
#include "mobile_services/editor_fake_ads/EditorFakeAdsPlatform.h"
#include "mobile_services/testing/ToolkitTestWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <string_view>

namespace Tarvo::Audio::Testing {
namespace {
using namespace MobileToolkit::Ads;

constexpr std::string_view FAKE_ADS =
    R"({"MainAdPlatformClassName": "Tarvo.MobileToolkit.Ads.EditorFakeAds.EditorFakeAdsPlatform",
 "EnableBanners": false, "EnableInterstitials": true, "EnableRewardedVideos": true,
 "FakeInterstitialsAvailable": true, "FakeRewardedVideosAvailable": true})";

// The audio scene with the ad flow on the fake platform, whose overlays are closed through their buttons.
class AudioManagerAds : public AudioTestScene {
protected:
	void SetUp() override {
		AudioTestScene::SetUp();
		AdPlatformRegistry::Register<EditorFakeAds::EditorFakeAdsPlatform>();
		m_World.WriteAsset("MTAdSettings", FAKE_ADS);
		Engine::SceneObject& ads = Engine::SceneObject::Create("Ads");
		Engine::Object::KeepAcrossSceneLoads(&ads);
		ads.AddComponent<AdManager>();
		m_World.Sdk.Loop.Start(AdManager::Preinitialize());
		AdManager::Initialize();
		m_World.Sdk.StepSeconds(3.0);
		ASSERT_TRUE(AdManager::IsAdReady(AdType::Interstitial));
		ASSERT_TRUE(AdManager::IsAdReady(AdType::RewardedVideo));
	}

	static void Close(const std::string_view overlay) {
		for (Engine::Canvas* canvas : Engine::Object::FindAllOfType<Engine::Canvas>(true)) {
			if (canvas->sceneObject().name() != overlay) {
				continue;
			}
			Engine::Transform* close = canvas->transform().Find("CloseButton");
			ASSERT_NE(close, nullptr);
			close->sceneObject().GetComponent<Engine::Button>()->onClick.Invoke();
			return;
		}
		FAIL() << "no overlay " << overlay;
	}

	MobileToolkit::Testing::ToolkitTestWorld m_World{0.02f};
};
} // namespace

TEST_F(AudioManagerAds, TheMainVolumeIsOffWhileAnInterstitialShowsAndBackAfterIt) {
	CreateManager();
	AudioManager::SetVolume(0.8f);
	ASSERT_TRUE(AdManager::ShowAd(AdType::Interstitial));
	EXPECT_FLOAT_EQ(MixerValue("MainVolume"), -80.0f);
	Close("EditorFakeAds_Interstitial");
	EXPECT_FLOAT_EQ(MixerValue("MainVolume"), 0.0f);
}

TEST_F(AudioManagerAds, ARewardedVideoSilencesWhatPlaysUntilItHides) {
	SetEvent("Wind", 4.0f, SoundType::Ambience);
	CreateManager();
	ASSERT_TRUE(AudioManager::Play(TestSounds::Wind, true));
	m_World.Sdk.Loop.Step(3);
	EXPECT_GT(LastFrameRms(), 0.1f);
	ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
	m_World.Sdk.Loop.Step(3);
	EXPECT_LT(LastFrameRms(), 1e-4f);
	Close("EditorFakeAds_Rewarded");
	m_World.Sdk.Loop.Step(3);
	EXPECT_GT(LastFrameRms(), 0.1f);
}
} // namespace Tarvo::Audio::Testing

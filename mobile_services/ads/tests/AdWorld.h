#pragma once

#include "ScriptedPlatform.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/ads/AdPlatformRegistry.h"
#include "mobile_services/native_bridge/PloskNative.h"
#include "mobile_services/native_bridge/android/AndroidNative.h"
#include "mobile_services/testing/ToolkitTestWorld.h"

#include "sdks/android_bridge/AndroidBridgeSdk.h"
#include "sdks/common/SdkRecord.h"

#include "engine/core/SceneObject.h"
#include "foundations/extensions/TimeExtensions.h"

#include <chrono>
#include <string>
#include <vector>

namespace Tarvo::MobileToolkit::Ads::Testing {
/// Ad settings naming the scripted platform with every kind on, placements "default" and "other" per kind.
inline std::string ScriptedAdSettings(const int tries, const int seconds, const std::string& extra = "") {
	const auto table = [](const std::string& kind) {
		return R"({"keys": ["default", "default_lq", "other"], "values": [)"
		       R"({"InternationalPlacementID": ")" +
		       kind + R"(-default"}, {"InternationalPlacementID": ")" + kind +
		       R"(-lq"}, {"InternationalPlacementID": ")" + kind + R"(-other"}]})";
	};
	return R"({"MainAdPlatformClassName": "Tests.ScriptedPlatform", "EnableBanners": true,)"
	       R"( "EnableInterstitials": true, "EnableRewardedVideos": true,)"
	       R"( "MaxTriesBetweenInterstitials": )" +
	       std::to_string(tries) + R"(, "MaxTimeBetweenFullScreenAd": )" + std::to_string(seconds) +
	       R"(, "m_NewBannerPlacements_Android": )" + table("banner") + R"(, "m_NewInterstitialPlacements_Android": )" +
	       table("inter") + R"(, "m_NewRewardedPlacements_Android": )" + table("rewarded") + extra + "}";
}

/// A fresh engine with the native bridge on the Android plugin stand-in, and an ad manager on "Ads".
class AdWorld {
public:
	explicit AdWorld(const float deltaTime = 0.02f) : World(deltaTime) {
		AdPlatformRegistry::Register<ScriptedPlatform>();
		ProviderCalls().clear();
		Engine::SceneObject& native = Engine::SceneObject::Create("Native");
		native.AddComponent<Native::PloskNative>();
		Native::PloskNative::SetActivePlatform(native.AddComponent<Native::Android::AndroidNative>());
		Sdks::Common::SdkRecord::Clear(Sdks::AndroidBridge::AndroidBridgeSdk::RECORD);
	}
	~AdWorld() { TimeExtensions::SetNowOffsetForTests({}); }
	AdWorld(const AdWorld&) = delete;
	AdWorld& operator=(const AdWorld&) = delete;

	/// The start-up's part: the manager created, pre-initialised and initialised, then one frame.
	void StartAds() {
		Engine::SceneObject::Create("Ads").AddComponent<AdManager>();
		World.Sdk.Loop.Start(AdManager::Preinitialize());
		AdManager::Initialize();
		World.Sdk.Loop.Step(1);
	}
	/// Lets seconds pass on the local clock the pacing reads.
	void PassLocalTime(const double seconds) {
		m_Offset += seconds;
		TimeExtensions::SetNowOffsetForTests(
		    std::chrono::duration_cast<TimeExtensions::Ticks>(std::chrono::duration<double>(m_Offset)));
	}
	/// The native one-button dialogs opened, as "title | message | button".
	[[nodiscard]] static std::vector<std::string> Dialogs() {
		std::vector<std::string> dialogs;
		for (const Engine::Json& call : Sdks::Testing::SdkTestEnvironment::Recorded(
		         Sdks::AndroidBridge::AndroidBridgeSdk::RECORD, "DisplayOneButtonDialog")) {
			const Engine::Json& arguments = *call.Find("arguments");
			dialogs.push_back(arguments[0].AsString() + " | " + arguments[1].AsString() + " | " +
			                  arguments[2].AsString());
		}
		return dialogs;
	}

	Tarvo::MobileToolkit::Testing::ToolkitTestWorld World;

private:
	double m_Offset = 0.0;
};
} // namespace Tarvo::MobileToolkit::Ads::Testing

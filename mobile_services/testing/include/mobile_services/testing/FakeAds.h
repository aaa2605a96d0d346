#pragma once

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/ads/AdPlatformRegistry.h"
#include "mobile_services/editor_fake_ads/EditorFakeAdsPlatform.h"
#include "mobile_services/testing/ToolkitTestWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Tarvo::MobileToolkit::Testing {
inline std::string FakeAdSettings(const bool interstitials = true, const bool rewarded = true) {
	return std::string(R"({"MainAdPlatformClassName": "Tarvo.MobileToolkit.Ads.EditorFakeAds.EditorFakeAdsPlatform",)"
	                   R"( "EnableBanners": true, "EnableInterstitials": true, "EnableRewardedVideos": true,)"
	                   R"( "ShowBannerOnLoad": true, "FakeInterstitialsAvailable": )") +
	       (interstitials ? "true" : "false") + R"(, "FakeRewardedVideosAvailable": )" + (rewarded ? "true" : "false") +
	       "}";
}

/// The start-up's part on the fake platform: the ad manager on "Ads", pre-initialised and initialised.
inline void StartFakeAds(ToolkitTestWorld& world, const std::string& settings) {
	Ads::AdPlatformRegistry::Register<Ads::EditorFakeAds::EditorFakeAdsPlatform>();
	world.WriteAsset("MTAdSettings", settings);
	// The start-up's ad manager lives on the toolkit manager's lasting object.
	Engine::SceneObject& ads = Engine::SceneObject::Create("Ads");
	Engine::Object::KeepAcrossSceneLoads(&ads);
	ads.AddComponent<Ads::AdManager>();
	world.Sdk.Loop.Start(Ads::AdManager::Preinitialize());
	Ads::AdManager::Initialize();
}

/// The live overlay copied from the template of that name (active or not), or null.
inline Engine::SceneObject* FindOverlay(const std::string_view name) {
	for (Engine::Canvas* canvas : Engine::Object::FindAllOfType<Engine::Canvas>(true)) {
		if (canvas->sceneObject().name() == name) {
			return &canvas->sceneObject();
		}
	}
	return nullptr;
}

/// Presses the overlay's root button, or the button of its child of that name.
inline void Press(const std::string_view overlay, const std::string_view child = "") {
	Engine::SceneObject* root = FindOverlay(overlay);
	ASSERT_NE(root, nullptr) << overlay;
	Engine::SceneObject* target = root;
	if (!child.empty()) {
		Engine::Transform* found = root->transform().Find(child);
		ASSERT_NE(found, nullptr) << child;
		target = &found->sceneObject();
	}
	Engine::Button* button = target->GetComponent<Engine::Button>();
	ASSERT_NE(button, nullptr);
	button->onClick.Invoke();
}
} // namespace Tarvo::MobileToolkit::Testing

/*
 * Builds the three fake ad overlays in code and registers each builder as a template under the
 * resource path of the unit that shows it. Every builder starts from a screen-sized canvas root
 * and adds coloured images with buttons, with labels laid over them. The object names given here
 * form a contract: the units look up their buttons by child name, so renaming a panel leaves its
 * press unhandled. A template already registered under one of the paths is kept in place of the
 * built one.
 */
#include "mobile_services/editor_fake_ads/EditorFakeAdsOverlays.h"

#include "mobile_services/ads/BaseBannerAd.h"
#include "mobile_services/editor_fake_ads/EditorFakeBannerAd.h"
#include "mobile_services/editor_fake_ads/EditorFakeInterstitialAd.h"
#include "mobile_services/editor_fake_ads/EditorFakeRewardedAd.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Tarvo::MobileToolkit::Ads::EditorFakeAds {
namespace {
// Above the game's canvases, below the native dialogs.
constexpr int OVERLAY_SORTING_ORDER = 30000;
const Engine::Color BANNER_COLOUR{0.95f, 0.75f, 0.1f, 1.0f};
const Engine::Color INTERSTITIAL_COLOUR{0.1f, 0.2f, 0.55f, 1.0f};
const Engine::Color REWARDED_COLOUR{0.1f, 0.5f, 0.25f, 1.0f};
const Engine::Color CLOSE_COLOUR{0.8f, 0.15f, 0.15f, 1.0f};
const Engine::Color REWARD_COLOUR{1.0f, 0.85f, 0.2f, 1.0f};
const Engine::Color INK{0.08f, 0.08f, 0.08f, 1.0f};

using Box = Engine::RectPlacement;

// Font sizes follow the screen's height, as a phone's ad creatives do.
void Label(Engine::SceneObject& parent, const std::string_view text, const float heightShare,
           const Engine::Color& ink) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Label");
	Engine::PlaceRect(object, &parent.transform(), {{0.0f, 0.0f}, {1.0f, 1.0f}});
	Engine::Text& label = object.AddComponent<Engine::Text>();
	label.SetText(text);
	// A share of 0.03 on a 640-pixel screen gives 19.2; the floor of 8 takes over below about 267
	// pixels of height.
	label.SetFontSize(std::max(8.0f, static_cast<float>(Engine::Screen::height()) * heightShare));
	label.SetAlignment(Engine::TextAnchor::MiddleCenter);
	label.SetColor(ink);
	// The label covers its whole parent, so it is kept out of hit testing and a press reaches the
	// button beneath it.
	label.SetRaycastTarget(false);
}

// A full-screen overlay canvas; pressable even in a scene without an event system of its own.
Engine::SceneObject& OverlayRoot(const std::string_view name) {
	Engine::SceneObject& root = Engine::SceneObject::Create(std::string(name));
	// Sized as the canvas will fit it, before the children are placed: a template's canvas wakes only once built.
	Engine::RectTransform& rect = root.AddComponent<Engine::RectTransform>();
	rect.SetPivot({0.5f, 0.5f});
	rect.SetSizeDelta({static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())});
	root.AddComponent<Engine::Canvas>().SetSortingOrder(OVERLAY_SORTING_ORDER);
	// An event system that is already current is left in charge; otherwise this root carries one
	// for as long as it exists.
	if (Engine::EventSystem::current() == nullptr) {
		root.AddComponent<Engine::EventSystem>();
	}
	return root;
}

// The box is given in fractions of the parent. Panels are direct children of the root, where a
// lookup by plain name finds them.
Engine::SceneObject& Panel(Engine::SceneObject& parent, const std::string_view name, const Box& box,
                           const Engine::Color& colour) {
	Engine::SceneObject& panel = Engine::SceneObject::Create(std::string(name));
	Engine::PlaceRect(panel, &parent.transform(), box);
	panel.AddComponent<Engine::Image>().SetColor(colour);
	panel.AddComponent<Engine::Button>();
	return panel;
}

Engine::SceneObject& BuildBanner() {
	Engine::SceneObject& root = OverlayRoot(EditorFakeBannerAd::OVERLAY_RESOURCE_PATH);
	Engine::SceneObject& strip = Engine::SceneObject::Create("Banner");
	// Both anchors lie on the bottom edge, so the strip spans the width but has no height until
	// the size delta adds it.
	Engine::RectTransform& rect = Engine::PlaceRect(strip, &root.transform(), {{0.0f, 0.0f}, {1.0f, 0.0f}});
	// With the pivot on the bottom edge the height grows upwards from the screen's border; a
	// centred pivot would push half of the strip off screen.
	rect.SetPivot({0.5f, 0.0f});
	rect.SetSizeDelta({0.0f, BaseBannerAd::DEFAULT_BANNER_HEIGHT});
	rect.SetAnchoredPosition({0.0f, 0.0f});
	strip.AddComponent<Engine::Image>().SetColor(BANNER_COLOUR);
	strip.AddComponent<Engine::Button>();
	Label(strip, "FAKE BANNER AD", 0.03f, INK);
	return root;
}

// A full-screen panel whose root takes the click, with a close button in the top right corner.
Engine::SceneObject& BuildFullScreen(const std::string_view name, const std::string_view title,
                                     const Engine::Color& colour) {
	Engine::SceneObject& root = OverlayRoot(name);
	root.AddComponent<Engine::Image>().SetColor(colour);
	// The button sits on the root itself, so a lookup with an empty child name meets it before the
	// close button added below.
	root.AddComponent<Engine::Button>();
	Engine::SceneObject& heading = Engine::SceneObject::Create("Title");
	Engine::PlaceRect(heading, &root.transform(), {{0.05f, 0.55f}, {0.95f, 0.75f}});
	Label(heading, title, 0.032f, Engine::Color::white);
	// On a 360 by 640 screen this covers about x 295 to 346 and y 576 to 621, counted from the
	// bottom left.
	Engine::SceneObject& close = Panel(root, "CloseButton", {{0.82f, 0.9f}, {0.96f, 0.97f}}, CLOSE_COLOUR);
	Label(close, "X", 0.03f, Engine::Color::white);
	return root;
}

Engine::SceneObject& BuildInterstitial() {
	return BuildFullScreen(EditorFakeInterstitialAd::OVERLAY_RESOURCE_PATH, "FAKE INTERSTITIAL AD",
	                       INTERSTITIAL_COLOUR);
}

Engine::SceneObject& BuildRewarded() {
	Engine::SceneObject& root =
	    BuildFullScreen(EditorFakeRewardedAd::OVERLAY_RESOURCE_PATH, "FAKE REWARDED VIDEO", REWARDED_COLOUR);
	// On a 360 by 640 screen this covers x 72 to 288 and y 128 to 192.
	Engine::SceneObject& reward = Panel(root, "RewardButton", {{0.2f, 0.2f}, {0.8f, 0.3f}}, REWARD_COLOUR);
	Label(reward, "GET REWARD", 0.028f, INK);
	return root;
}
} // namespace

// The name check makes repeated calls harmless to earlier registrations: a second platform adds
// nothing.
void EditorFakeAdsOverlays::RegisterMissingTemplates() {
	const struct {
		std::string_view Name;
		Engine::Templates::Factory Build;
	} overlays[] = {
	    {EditorFakeBannerAd::OVERLAY_RESOURCE_PATH, BuildBanner},
	    {EditorFakeInterstitialAd::OVERLAY_RESOURCE_PATH, BuildInterstitial},
	    {EditorFakeRewardedAd::OVERLAY_RESOURCE_PATH, BuildRewarded},
	};
	for (const auto& overlay : overlays) {
		if (!Engine::Templates::Contains(overlay.Name)) {
			Engine::Templates::Register(std::string(overlay.Name), overlay.Build);
		}
	}
}
} // namespace Tarvo::MobileToolkit::Ads::EditorFakeAds

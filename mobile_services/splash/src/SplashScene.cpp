/*
 * Assembles the splash from plain objects and components in a single call. LoadingScene is handed
 * the bar it fills, and from then on the two managers do the work. The start-up component comes
 * last, on an object that stays inactive until its fields are set, because activating it begins
 * the chain that reads them.
 */
#include "mobile_services/splash/SplashScene.h"

#include "mobile_services/splash/LoadingScene.h"
#include "mobile_services/splash/MobileToolkitStartup.h"

#include "mobile_services/consent_flow/advertising_support/ContextScreenManager.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tarvo::MobileToolkit {
namespace {
const Engine::Color SPLASH_BACKGROUND{0.09f, 0.16f, 0.27f, 1.0f};
const Engine::Color BAR_TRACK{0.2f, 0.27f, 0.38f, 1.0f};
const Engine::Color BAR_FILL{0.98f, 0.76f, 0.22f, 1.0f};

// Makes a child whose rectangle follows from its anchors alone, as fractions of the parent: zero
// size delta and position add no offset. On a 405x720 canvas, anchors (0.15, 0.2) to (0.85, 0.225)
// span 283.5 by 18 units.
Engine::SceneObject& Element(Engine::Transform& parent, std::string name, const Engine::Vector2& anchorMin,
                             const Engine::Vector2& anchorMax) {
	Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
	Engine::RectTransform& rect = Engine::RectTransform::Of(object.transform());
	rect.SetParent(&parent, false);
	rect.SetAnchorMin(anchorMin);
	rect.SetAnchorMax(anchorMax);
	rect.SetSizeDelta({0.0f, 0.0f});
	rect.SetAnchoredPosition({0.0f, 0.0f});
	return object;
}

Engine::SceneObject& AddCamera(const Engine::Color& background) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
	Engine::Camera& camera = object.AddComponent<Engine::Camera>();
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor(background);
	return object;
}

} // namespace

void SplashScene::Build(const int32_t sceneToLoad) {
	AddCamera(SPLASH_BACKGROUND);
	Engine::SceneObject& canvasObject = Engine::SceneObject::Create("SplashCanvas");
	canvasObject.AddComponent<Engine::Canvas>();
	Engine::CanvasScaler& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
	scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
	scaler.SetReferenceResolution({405.0f, 720.0f});
	scaler.SetMatchWidthOrHeight(0.5f);
	Engine::Transform& canvas = canvasObject.transform();
	Engine::Text& title = Element(canvas, "Title", {0.1f, 0.5f}, {0.9f, 0.64f}).AddComponent<Engine::Text>();
	title.SetText(Engine::Application::ProductName());
	title.SetFontSize(48.0f);
	title.SetAlignment(Engine::TextAnchor::MiddleCenter);
	title.SetColor(Engine::Color::white);
	Engine::SceneObject& track = Element(canvas, "LoadingBarTrack", {0.15f, 0.2f}, {0.85f, 0.225f});
	track.AddComponent<Engine::Image>().SetColor(BAR_TRACK);
	// The fill is a child covering the whole track, so it scales with it: at a fill of 0.5 it ends
	// at 0.15 + 0.7 / 2 = 0.5 of the canvas width.
	Engine::Image& bar =
	    Element(track.transform(), "LoadingBar", {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<Engine::Image>();
	bar.SetColor(BAR_FILL);
	bar.SetType(Engine::Image::Type::Filled);
	bar.SetFillMethod(Engine::Image::FillMethod::Horizontal);
	// Starts empty, because LoadingScene leaves the bar untouched until there is a manager to ask.
	bar.SetFillAmount(0.0f);
	canvasObject.AddComponent<LoadingScene>().m_LoadingBar = &bar;

	auto& context =
	    Engine::SceneObject::Create("ContextScreenManager").AddComponent<AdvertisingSupport::ContextScreenManager>();
	// The manager starts as it wakes, so its authored fields go in while its object is inactive.
	Engine::SceneObject& toolkit = Engine::SceneObject::Create("MobileToolkitManager");
	toolkit.SetActive(false);
	auto& startup = toolkit.AddComponent<MobileToolkitStartup>();
	// Without this the start-up logs an error and goes on with consent unasked.
	startup.SetContextManager(&context);
	// At 0 or below no game scene is loaded, and CO_PreInitialize does not go on to CO_Initialize
	// by itself.
	startup.SetSceneToLoad(sceneToLoad);
	toolkit.SetActive(true);
}

} // namespace Tarvo::MobileToolkit

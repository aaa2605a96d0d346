/*
 * Creates overlays from templates and attaches press handlers to their buttons, for the fake units
 * to share.
 */
#include "Overlay.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Tarvo::MobileToolkit::Ads::EditorFakeAds::Detail {
Engine::SceneObject* MakeOverlay(const std::string_view templateName) {
	Engine::SceneObject* overlay = Engine::Object::Instantiate(templateName);
	if (overlay != nullptr) {
		Engine::Object::KeepAcrossSceneLoads(overlay);
	}
	return overlay;
}

void OnButton(Engine::SceneObject& overlay, const std::string_view childName, std::function<void()> pressed) {
	Engine::Button* button = nullptr;
	if (childName.empty()) {
		// Passing true takes in inactive objects: the banner's overlay is already switched off
		// when its handler is added.
		button = overlay.GetComponentInChildren<Engine::Button>(true);
	} else if (Engine::Transform* child = overlay.transform().Find(childName)) {
		button = child->sceneObject().GetComponent<Engine::Button>();
	}
	// A missing child or button is passed over silently, and pressed is dropped.
	if (button != nullptr) {
		button->onClick.AddListener(std::move(pressed));
	}
}
} // namespace Tarvo::MobileToolkit::Ads::EditorFakeAds::Detail

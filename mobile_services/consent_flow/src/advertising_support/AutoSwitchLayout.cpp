/*
 * Shows either the portrait or the landscape layout, checking the screen's aspect ratio each frame
 * and acting only when it changes.
 */
#include "mobile_services/consent_flow/advertising_support/AutoSwitchLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/math/Scalar.h"

namespace AdvertisingSupport {
void AutoSwitchLayout::Update() {
	const int height = Engine::Screen::height();
	const float aspect = height > 0 ? static_cast<float>(Engine::Screen::width()) / static_cast<float>(height) : 0.0f;
	Engine::Transform* portrait = portraitModeLayoutTransform.Get();
	Engine::Transform* landscape = landscapeModeLayoutTransform.Get();
	// A missing layout returns before the ratio is stored, so the switch is tried again next
	// frame. A height of zero gives ratio 0, which selects portrait.
	if (Engine::Scalar::Approximately(aspect, m_PreviousAspectRatio) || portrait == nullptr || landscape == nullptr) {
		return;
	}
	m_PreviousAspectRatio = aspect;
	landscape->sceneObject().SetActive(aspect > 1.0f);
	portrait->sceneObject().SetActive(aspect <= 1.0f);
}
} // namespace AdvertisingSupport

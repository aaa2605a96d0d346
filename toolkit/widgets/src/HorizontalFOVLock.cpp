/*
 * Holds a camera's horizontal extent steady across aspect ratios, on waking and whenever Refresh
 * is called. With the reference ratio in use, screens wider than it keep the vertical extent of
 * the reference instead.
 */
#include "toolkit/widgets/HorizontalFOVLock.h"

#include "foundations/engine_extensions/CameraExtensions.h"

#include "engine/render/Camera.h"

#include <cmath>
#include <numbers>

namespace Tarvo::Widgets {
void HorizontalFOVLock::SetHorizontalSize(const float size) {
	m_HorizontalSize = size;
	Refresh();
}

void HorizontalFOVLock::Refresh() {
	Engine::Camera* camera = GetComponent<Engine::Camera>();
	if (camera == nullptr) {
		camera = &sceneObject().AddComponent<Engine::Camera>();
	}
	const float aspect = camera->aspect();
	const float reference = m_ReferenceRatio.x / m_ReferenceRatio.y;
	const bool wider = m_UseReferenceRatio && aspect > reference;
	if (camera->orthographic()) {
		if (wider) {
			// A horizontal size of 8 at a reference of 16:9 gives a vertical size of 4.5.
			camera->SetOrthographicSize(m_HorizontalSize / reference);
		} else {
			EngineExtensions::CameraExtensions::SetHorizontalOrthographicSize(*camera, m_HorizontalSize);
		}
		return;
	}
	if (wider) {
		constexpr float DEGREES = 180.0f / std::numbers::pi_v<float>;
		// Dividing by DEGREES turns degrees into radians. For 90 degrees the half width is 1; a
		// reference ratio of 2 then gives about 53.1 degrees vertically.
		const float halfWidth = std::tan(m_HorizontalFoV / DEGREES / 2.0f);
		camera->SetFieldOfView(2.0f * std::atan(halfWidth / reference) * DEGREES);
	} else {
		EngineExtensions::CameraExtensions::SetHorizontalFOV(*camera, m_HorizontalFoV);
	}
}

void HorizontalFOVLock::Awake() {
	Refresh();
}
} // namespace Tarvo::Widgets

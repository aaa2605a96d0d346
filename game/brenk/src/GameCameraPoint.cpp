#include "GameCameraPoint.h"

#include "engine/render/Camera.h"

namespace Mirrowick::Brenk {
std::optional<Engine::Vector3> GameCameraScreenPoint(const Engine::Vector3& worldPosition) {
	const Engine::Camera* const camera = Engine::Camera::main();
	if (camera == nullptr) {
		return std::nullopt;
	}
	return camera->WorldToScreenPoint(worldPosition);
}
} // namespace Mirrowick::Brenk

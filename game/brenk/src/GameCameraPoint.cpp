/*
 * Projects a world position through whichever camera the camera manager holds at that moment; both
 * are looked up on each call and nothing is cached.
 */
#include "GameCameraPoint.h"

#include "game/brenk/CameraManager.h"

#include "engine/render/Camera.h"

namespace Mirrowick::Brenk {
std::optional<Engine::Vector3> GameCameraScreenPoint(const Engine::Vector3& worldPosition) {
	const CameraManager* const cameras = CameraManager::Instance();
	const Engine::Camera* const camera = cameras != nullptr ? cameras->Camera() : nullptr;
	if (camera == nullptr) {
		return std::nullopt;
	}
	return camera->WorldToScreenPoint(worldPosition);
}
} // namespace Mirrowick::Brenk

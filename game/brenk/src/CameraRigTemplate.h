#pragma once

#include "engine/core/SceneObject.h"

namespace Mirrowick::Brenk::CameraRigTemplate {
/// The game camera's rig, to be placed at the lead wagon's start pose: the manager on the root, the smooth-follow
/// object (with its marker) authored at its offset from the lead wagon, the pivot, the camera root, the camera with
/// its shaker and speed trail, and the three poses of the camera root.
Engine::SceneObject& Create();
} // namespace Mirrowick::Brenk::CameraRigTemplate

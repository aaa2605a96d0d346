#pragma once

namespace Mirrowick::Brenk {
/// Registers the authored component types of the camera, the rails and the scenery, and their templates:
/// "CameraRig", "PathMesh" (the rail-mesh holder) and "RailsLinker" (the rail link).
void RegisterCameraAndRailTypes();
} // namespace Mirrowick::Brenk

#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class Renderer;
enum class CameraClearFlags;

/// One thing a camera draws: a sub-mesh with a material at a placement.
struct DrawRecord {
	std::shared_ptr<const Mesh> DrawnMesh;
	int SubMesh = 0;
	std::shared_ptr<const Material> DrawnMaterial;
	Matrix4x4 ObjectToWorld;
	int Queue = 2000;
	int SortingOrder = 0;
	/// Distance from the camera, for the back-to-front order of transparent draws.
	float Distance = 0.0f;
	/// Pass of the material; -1 draws every pass.
	int Pass = -1;
	Handle<Renderer> Source;
};

/// What one camera drew in a frame, in drawing order.
struct CameraRecord {
	Handle<Camera> Source;
	std::string Name;
	/// Pixels of the target.
	Rect PixelRect;
	CameraClearFlags ClearFlags;
	Color Background;
	bool ToTexture = false;
	std::vector<DrawRecord> Draws;
};

/// What the scene renderer did in the last frame; the null backend fills it the same way the GL one does, so game
/// tests can check what would be on screen.
struct FrameRecord {
	std::vector<CameraRecord> Cameras;
	/// GPU draw calls after batching (0 for the null backend); UI and blits included.
	int DrawCalls = 0;
	int Blits = 0;
	int Dispatches = 0;
	/// Canvases whose geometry was built again this frame; an unchanged canvas reuses last frame's.
	int UiRebuilds = 0;
	/// Main-thread CPU time the canvases' own work took this frame, milliseconds: geometry checked or built and its
	/// draws recorded; the backend's drawing of them is not counted.
	double UiMilliseconds = 0.0;
};
} // namespace Engine

#pragma once

#include "RenderBackend.h"

namespace Engine::Detail {
/// Draws every active root canvas over the cameras' images, back to front, and records its draws in frame.
void DrawCanvases(const CameraPass& base, FrameRecord& frame);
/// Lets labels measure themselves with the fonts they are drawn in.
void InstallTextMeasurer();
/// Frees the meshes kept between frames.
void ReleaseCanvasMeshes();
} // namespace Engine::Detail

#pragma once

namespace Engine {
/// Whether a renderer casts shadows. Stored with the renderer; this renderer draws no shadows yet, so the mode
/// changes nothing on screen.
enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
} // namespace Engine

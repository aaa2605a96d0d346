#pragma once

#include "engine/render/ComputeShader.h"
#include "engine/render/Shader.h"

#include <memory>

namespace Tarvo::NavierStokesFluids {
/// The fluid's shader assets, as a scene sets them on NSFluids: the six stable-fluids kernels (in the order of
/// Kernels) and the display shader (pass 0 advects and injects the dye, pass 1 draws it opaque). Obstacles are
/// texels whose red channel is above one half; velocities are in surface widths per second.
class NSFluidsShaders {
public:
	/// A new asset on every call.
	[[nodiscard]] static std::shared_ptr<Engine::ComputeShader> MakeComputeShader();
	/// The same asset on every call.
	[[nodiscard]] static const std::shared_ptr<Engine::Shader>& DisplayShader();
};
} // namespace Tarvo::NavierStokesFluids

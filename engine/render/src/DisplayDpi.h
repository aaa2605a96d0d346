#pragma once

namespace Engine {
/// The reported density when it is known (above zero); otherwise logs once for this display and gives the fallback.
[[nodiscard]] float ResolveDpi(float reported, const char* backendName);
} // namespace Engine

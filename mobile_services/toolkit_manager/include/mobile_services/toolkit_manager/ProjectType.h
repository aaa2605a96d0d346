#pragma once

#include <cstdint>

namespace Tarvo::MobileToolkit {
/// The variant of the consent texts and panels a project uses.
enum class ProjectType : int32_t { Production = 0, VZero = 1 };
} // namespace Tarvo::MobileToolkit

#pragma once

#include "engine/core/Behaviour.h"

namespace Tarvo::MobileToolkit::Native::Standalone {
/// Base of the features off the phone.
class StandaloneNativeFeature : public Engine::Behaviour {};
} // namespace Tarvo::MobileToolkit::Native::Standalone

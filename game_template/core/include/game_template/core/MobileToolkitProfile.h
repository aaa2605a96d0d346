#pragma once

#include <cstdint>

namespace Quennel::MobileToolkit::Common {
/// An empty namesake of the toolkit profile kept by the template module; nothing uses it.
class MobileToolkitProfile {
public:
	enum class AskConsentBehaviour : std::int32_t { Default = 0, ShouldAsk = 1, HasAsked = 2 };
};
} // namespace Quennel::MobileToolkit::Common

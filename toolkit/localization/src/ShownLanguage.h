#pragma once

#include "toolkit/localization/LocalizationEngine.h"

namespace Tarvo::Localization::Detail {
/// The refresh rule bound labels and images share: false when already showing language; otherwise records it.
[[nodiscard]] inline bool MarkShown(bool& initialized, LocalizationEngine::Language& shown,
                                    const LocalizationEngine::Language language) {
	if (initialized && shown == language) {
		return false;
	}
	initialized = true;
	shown = language;
	return true;
}
} // namespace Tarvo::Localization::Detail

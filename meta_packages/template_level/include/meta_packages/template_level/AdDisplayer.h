#pragma once

#include "meta_packages/template_core/BaseAdDisplayer.h"

#include <cstdint>

namespace Tarvo::Templates::Level {
/// Lets interstitial requests through only once the level index to play exceeds m_LevelIndexBeforeFirstAd.
class AdDisplayer : public Core::BaseAdDisplayer {
public:
	int32_t m_LevelIndexBeforeFirstAd = 1;

	/// Raises std::bad_cast when the data manager or record is not of the level types.
	bool CanShowAd() override;
};
} // namespace Tarvo::Templates::Level

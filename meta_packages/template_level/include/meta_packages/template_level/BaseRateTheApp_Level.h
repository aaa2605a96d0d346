#pragma once

#include "meta_packages/template_core/BaseRateTheApp.h"

#include <cstdint>

namespace Tarvo::Templates::Level {
/// Prompts for a rating while the level to play is m_RateLevel - 1; gone once a run starts at or past it.
class BaseRateTheApp_Level : public Core::BaseRateTheApp {
public:
	int32_t m_RateLevel = 5;

	bool ShouldDestroy() override;
	bool ShouldPromptRateDialog() override;
};
} // namespace Tarvo::Templates::Level

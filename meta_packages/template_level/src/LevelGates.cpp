/*
 * Compares the level index with a setting to decide on ads and rating prompts; without a data
 * manager or record the answer is std::logic_error, not false.
 */
#include "meta_packages/template_level/AdDisplayer.h"
#include "meta_packages/template_level/BaseDataManager_Level.h"
#include "meta_packages/template_level/BaseRateTheApp_Level.h"

namespace Tarvo::Templates::Level {
bool AdDisplayer::CanShowAd() {
	return m_LevelIndexBeforeFirstAd < BaseDataManager_Level::Required().CurrentLevel();
}

bool BaseRateTheApp_Level::ShouldDestroy() {
	// Widened to 64 bits so that the subtraction cannot overflow; a setting of 5 gives true from
	// index 4 on.
	return int64_t{BaseDataManager_Level::Required().CurrentLevel()} >= int64_t{m_RateLevel} - 1;
}

bool BaseRateTheApp_Level::ShouldPromptRateDialog() {
	return int64_t{BaseDataManager_Level::Required().CurrentLevel()} + 1 == m_RateLevel;
}
} // namespace Tarvo::Templates::Level

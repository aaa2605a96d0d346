#pragma once

#include "toolkit/localization/LocalizationEngine.h"
#include "toolkit/localization/LocalizationTools.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quennel::DailyRewardSystem::Detail {
/// The localized text of textId in upper case with "X" = value when the scene has a localization engine, else the
/// fixed prefix followed by the value.
inline void SetNumberLabel(Engine::Text& label, const std::string_view textId, const std::string_view prefix,
                           const int32_t value) {
	using Tarvo::Localization::LocalizationEngine;
	if (LocalizationEngine::IsCreated(true)) {
		Tarvo::Localization::LocalizationTools::Localize(
		    label, std::string(textId), LocalizationEngine::Case::UpperCase, {"X", std::to_string(value)});
	} else {
		label.SetText(std::string(prefix) + std::to_string(value));
	}
}
} // namespace Quennel::DailyRewardSystem::Detail

#pragma once

#include <string_view>

namespace Tarvo::MobileToolkit {
/// The consent panels and first-launch screens as templates under their resource names: "GDPRPanel_V0",
/// "GDPRPanel_PROD", "CNV_CustomizeParameters", "CNV_ThanksForPlaying", "CNV_CustomizeExperience" and
/// "CNV_Partners". The screens carry a portrait and a landscape layout; the panels are laid out for the screen's
/// shape when built.
class ConsentTemplates {
public:
	static constexpr std::string_view THANKS_FOR_PLAYING = "CNV_ThanksForPlaying";
	static constexpr std::string_view CUSTOMIZE_EXPERIENCE = "CNV_CustomizeExperience";
	static constexpr std::string_view PARTNERS = "CNV_Partners";

	/// Registers every template, replacing earlier ones of the same names.
	static void Register();
};
} // namespace Tarvo::MobileToolkit

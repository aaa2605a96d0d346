/*
 * Declares the registration calls that make the panels and screens available by name.
 */
#pragma once

namespace Tarvo::MobileToolkit::TemplateBuilders {
void RegisterPanels();
void RegisterScreens();
} // namespace Tarvo::MobileToolkit::TemplateBuilders

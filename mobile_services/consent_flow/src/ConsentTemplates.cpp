/*
 * Passes registration on to the template builders, the panels first and then the full screens.
 */
#include "mobile_services/consent_flow/ConsentTemplates.h"

#include "TemplateBuilders.h"

namespace Tarvo::MobileToolkit {
void ConsentTemplates::Register() {
	TemplateBuilders::RegisterPanels();
	TemplateBuilders::RegisterScreens();
}
} // namespace Tarvo::MobileToolkit

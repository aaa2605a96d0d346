#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <string>

namespace AdvertisingSupport {
/// The first consent screen: thanks, the terms, an accept action and the way to the customize screen.
class CNV_ThanksForPlaying : public Engine::Behaviour {
public:
	/// Builds the customize screen and closes this one.
	void ShowCustomizeExperience();

	// Set by the template.
	Engine::Handle<Engine::Text> m_Header;
	Engine::Handle<Engine::Text> m_TermOfUses;
	Engine::Handle<Engine::Text> m_TermOfUsesCustomize;
	Engine::Handle<Engine::Text> m_PrivacyPolicy;
	Engine::Handle<Engine::Text> m_LegalAge;
	Engine::Handle<Engine::Text> m_Text;
	Engine::Handle<Engine::Text> m_Accept;
	Engine::Handle<Engine::Text> m_AcceptShadow;
	std::string m_CustomizeExperienceCanvasTemplate = "CNV_CustomizeExperience";

protected:
	void Start() override;
};
} // namespace AdvertisingSupport

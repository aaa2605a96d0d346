#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <vector>

namespace AdvertisingSupport {
/// The partner list screen, opened over the customize screen.
class CNV_Partners : public Engine::Behaviour {
public:
	/// Closes this screen.
	void Close();

	// Set by the template.
	Engine::Handle<Engine::Text> m_Header;
	Engine::Handle<Engine::Text> m_Close;
	std::vector<Engine::Handle<Engine::Text>> m_PrivacyPolicyTexts;

protected:
	void Start() override;
};
} // namespace AdvertisingSupport

#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace Tarvo::MobileToolkit {
/// A label that opens its address when pressed.
class GDPRLink : public Engine::Behaviour {
public:
	/// Sets the address and shows it as the label's text (when the object has a label).
	void SetLink(std::string_view link);
	/// Opens the address with the system's URL opener.
	void GoToLink() const;

	// Authored.
	std::string m_Link;

protected:
	void Awake() override;
};
} // namespace Tarvo::MobileToolkit

#pragma once

#include "mobile_services/consent/ConsentCallback.h"

#include <optional>

namespace Tarvo::MobileToolkit {
/// The consent hub's operations that open the panels and reach the analytics facade, kept above the hub because the
/// hub sits below the facade and the ad flow that listen to it. Main thread only.
class GDPRFlow {
public:
	/// While consent is still to be asked (ShouldAsk), queues the callback (when given) and opens the consent panel
	/// of the start-up manager's project variant; otherwise runs the callback at once.
	static void AskConsentIfNeeded(std::optional<ConsentCallback> callback = std::nullopt);
	/// Opens the manage-data panel.
	static void ChangeGDPRSettings();
	/// Asks the analytics facade's backends and every forgettable listed with the hub to forget the player, then
	/// reports "gdpr_forgetme".
	static void ForgetUser();
};
} // namespace Tarvo::MobileToolkit

#pragma once

namespace Tarvo::MobileToolkit {
/// What the start-up asks of the remote settings.
class IStartupRemoteSettings {
public:
	virtual ~IStartupRemoteSettings() = default;
	/// Puts the defaults in place and starts fetching.
	virtual void Initialize() = 0;
	/// Closes the window for remote values: later ones are ignored.
	virtual void Timeout() = 0;
};
} // namespace Tarvo::MobileToolkit

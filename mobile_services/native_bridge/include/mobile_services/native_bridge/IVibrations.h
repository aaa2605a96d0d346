#pragma once

namespace Tarvo::MobileToolkit::Native {
class IVibrations {
public:
	virtual ~IVibrations() = default;
	[[nodiscard]] virtual bool HasVibration() = 0;
	/// A short vibration where the device has a vibrator; nothing elsewhere.
	virtual void VibrateShort() = 0;
};
} // namespace Tarvo::MobileToolkit::Native

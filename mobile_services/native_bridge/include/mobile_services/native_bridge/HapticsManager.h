#pragma once

#include "foundations/core/SingletonComponent.h"
#include "sdks/haptics/HapticType.h"

namespace Tarvo::MobileToolkit::Native {
using HapticType = Sdks::Haptics::HapticType;

/// The haptic switch: plays a haptic kind through the phone's haptics library unless haptics are off.
class HapticsManager : public Core::Singletons::SingletonComponent<HapticsManager> {
public:
	/// The live instance's switch; true (and a set is ignored) without one.
	[[nodiscard]] static bool HapticsEnabled();
	static void SetHapticsEnabled(bool enabled);

	/// Nothing when switched off or for None; the preset on a device with haptics, else one plain vibration.
	void Haptics(HapticType vibrationType) const;
	void SetPrintDebugInfo(const bool print) { m_PrintDebugInfo = print; }

private:
	// Authored, with no effect: the manager has nothing to print.
	bool m_PrintDebugInfo = false;
	bool m_HapticsEnabled = true;
};
} // namespace Tarvo::MobileToolkit::Native

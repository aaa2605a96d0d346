#pragma once

#include "mobile_services/native_bridge/IVibrations.h"
#include "mobile_services/native_bridge/android/ANFeature.h"

#include "sdks/android_bridge/JavaClass.h"

#include <cstdint>
#include <optional>

namespace Tarvo::MobileToolkit::Native::Android {
/// The system vibrator, reached through the running activity rather than the plugin.
class Vibrations : public ANFeature, public IVibrations {
public:
	/// Named, but the plugin is never asked for it.
	[[nodiscard]] std::optional<std::string_view> m_FeatureName() const override { return "Vibrations"; }
	void Initialize(const Sdks::AndroidBridge::JavaObject& coreInstance) override;

	bool HasVibration() override;
	/// 33 ms where the device has a vibrator.
	void VibrateShort() override;
	void VibrateMilliseconds(int64_t milliseconds);

private:
	Sdks::AndroidBridge::JavaObject m_Vibrator;
	Sdks::AndroidBridge::JavaObject m_ContextObject;
	std::optional<Sdks::AndroidBridge::JavaClass> m_ContextClass;
	Sdks::AndroidBridge::JavaObject m_VibratorService;
};
} // namespace Tarvo::MobileToolkit::Native::Android

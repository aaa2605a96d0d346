/*
 * Calls the method named by m_FeatureName on the plugin instance and keeps its result; a nameless
 * feature leaves m_Object untouched.
 */
#include "mobile_services/native_bridge/android/ANFeature.h"

namespace Tarvo::MobileToolkit::Native::Android {
void ANFeature::Initialize(const Sdks::AndroidBridge::JavaObject& coreInstance) {
	if (const std::optional<std::string_view> name = m_FeatureName()) {
		m_Object = coreInstance.CallObject(*name);
	}
}
} // namespace Tarvo::MobileToolkit::Native::Android

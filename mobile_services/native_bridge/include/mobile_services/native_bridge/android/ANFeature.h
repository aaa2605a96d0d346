#pragma once

#include "sdks/android_bridge/JavaObject.h"

#include "engine/core/Behaviour.h"

#include <optional>
#include <string_view>

namespace Tarvo::MobileToolkit::Native::Android {
/// Base of the Android features: each holds the plugin's Java object of its feature.
class ANFeature : public Engine::Behaviour {
public:
	/// The plugin method that gives the feature's object; none for a feature the plugin does not serve.
	[[nodiscard]] virtual std::optional<std::string_view> m_FeatureName() const = 0;
	/// Fetches the feature's object from the plugin instance.
	virtual void Initialize(const Sdks::AndroidBridge::JavaObject& coreInstance);

protected:
	Sdks::AndroidBridge::JavaObject m_Object;
};
} // namespace Tarvo::MobileToolkit::Native::Android

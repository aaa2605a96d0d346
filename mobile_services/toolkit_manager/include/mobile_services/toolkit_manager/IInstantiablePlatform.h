#pragma once

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <string>

namespace Tarvo::MobileToolkit {
/// An SDK adapter the start-up creates, on an object of its own under the toolkit manager.
class IInstantiablePlatform {
public:
	enum class PlatformType : int32_t { Analytics = 0, Attribution = 1, ExtraAds = 2, Notification = 3, Other = 4 };

	virtual ~IInstantiablePlatform() = default;
	/// Receives the object made for the adapter; the start-up waits for the routine to end before the next adapter.
	virtual Engine::Routine Instantiate(Engine::SceneObject& platformObject) = 0;
	/// The name given to the adapter's object.
	[[nodiscard]] virtual std::string GetName() = 0;
};
} // namespace Tarvo::MobileToolkit

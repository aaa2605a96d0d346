#pragma once

#include "foundations/core/ProtectedSingletonComponent.h"

namespace Tarvo::Templates::Core {
/// The host of every canvas sequence, so a sequence survives its canvas object's activation changes.
class CoreInterfaceManager : public Tarvo::Core::Singletons::ProtectedSingletonComponent<CoreInterfaceManager> {
public:
	[[nodiscard]] static CoreInterfaceManager* Instance() { return _Instance(); }
};
} // namespace Tarvo::Templates::Core

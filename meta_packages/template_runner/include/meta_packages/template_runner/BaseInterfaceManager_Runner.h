#pragma once

#include "meta_packages/template_level/BaseInterfaceManager_Level.h"

namespace Tarvo::Templates::Runner {
/// The interface manager of a runner game.
class BaseInterfaceManager_Runner : public Level::BaseInterfaceManager_Level {
public:
	[[nodiscard]] static BaseInterfaceManager_Runner* Instance() {
		return Core::TypedView<BaseInterfaceManager_Runner>(CoreInterfaceManager::Instance());
	}

	// Runner Template Canvases
	Engine::Handle<Core::BaseCanvas> m_CNV_ENDLEVEL;
	Engine::Handle<Core::BaseCanvas> m_CNV_BOSSFIGHT;
};
} // namespace Tarvo::Templates::Runner

#pragma once

#include "meta_packages/template_core/BaseInterfaceManager.h"
#include "meta_packages/template_core/TypedView.h"

namespace Tarvo::Templates::Level {
/// The interface manager of a game played level by level.
class BaseInterfaceManager_Level : public Core::BaseInterfaceManager {
public:
	[[nodiscard]] static BaseInterfaceManager_Level* Instance() {
		return Core::TypedView<BaseInterfaceManager_Level>(CoreInterfaceManager::Instance());
	}

	// Level Template Canvases
	Engine::Handle<Core::BaseCanvas> m_CNV_WIN;
	Engine::Handle<Core::BaseCanvas> m_CNV_LOSE;
	Engine::Handle<Core::BaseCanvas> m_CNV_LEVEL;
};
} // namespace Tarvo::Templates::Level

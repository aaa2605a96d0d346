#pragma once

#include "meta_packages/template_core/BaseCanvas.h"
#include "meta_packages/template_core/CoreInterfaceManager.h"
#include "meta_packages/template_core/State.h"

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

namespace Tarvo::Templates::Core {
/// The interface manager of a game on the packaged template: the main UI object of the input hub, it loads the
/// canvases of each state the state holder enters. The state holder must exist when it is created.
class BaseInterfaceManager : public CoreInterfaceManager {
public:
	// Base Template Canvases
	Engine::Handle<BaseCanvas> m_CNV_MENU;
	Engine::Handle<BaseCanvas> m_CNV_INGAME;
	Engine::Handle<BaseCanvas> m_CNV_SETTINGS;
	Engine::Handle<BaseCanvas> m_CNV_COINS;
	Engine::Handle<BaseCanvas> m_CNV_SHOP;

	[[nodiscard]] BaseCanvas* CNV_SHOP() const { return m_CNV_SHOP.Get(); }

	/// Shows and hides the game's canvases for state.
	virtual void Load(State state) = 0;

protected:
	/// Becomes the main UI object, subscribes Load to the state holder and initialises every canvas below it,
	/// inactive ones included.
	void Awake() override;
	void OnDestroy() override { m_StateChanged.Reset(); }

private:
	Engine::Subscription m_StateChanged;
};
} // namespace Tarvo::Templates::Core

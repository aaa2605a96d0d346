#pragma once

#include "meta_packages/template_core/State.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Subscription.h"

namespace Tarvo::Templates::Core {
/// Opens the store rating dialog on every entry to m_StateToShowRatePopup for which ShouldPromptRateDialog holds;
/// removes itself at its first frame when ShouldDestroy holds.
class BaseRateTheApp : public Engine::Behaviour {
public:
	State m_StateToShowRatePopup = State::MENU;

	virtual bool ShouldDestroy() = 0;
	virtual bool ShouldPromptRateDialog() = 0;

protected:
	void Start() override;
	void OnDestroy() override { m_StateChanged.Reset(); }
	void GameManager_OnStateChanged(State state);
	void PromptRateDialog();

private:
	Engine::Subscription m_StateChanged;
};
} // namespace Tarvo::Templates::Core

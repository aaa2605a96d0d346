/*
 * Links the game state to the native rating dialog. Start either removes the component or
 * subscribes it, and each matching state change then asks the subclass whether to prompt.
 */
#include "meta_packages/template_core/BaseRateTheApp.h"

#include "meta_packages/template_core/BaseGameManager.h"

#include "mobile_services/native_bridge/PloskNative.h"

#include "foundations/core/Debug.h"

namespace Tarvo::Templates::Core {
void BaseRateTheApp::Start() {
	if (ShouldDestroy()) {
		Destroy(this);
		// Without this return the component would subscribe although it is being removed.
		return;
	}
	BaseGameManager* const states = BaseGameManager::Instance();
	if (states == nullptr) {
		Debug::LogErrorCat("[RateTheApp] No state holder in the scene: the rating prompt never opens");
		return;
	}
	m_StateChanged = states->OnStateChanged.Subscribe([this](const State state) { GameManager_OnStateChanged(state); });
}

void BaseRateTheApp::GameManager_OnStateChanged(const State state) {
	// The state is tested first, so ShouldPromptRateDialog runs only for the chosen state, which
	// matters to an override that counts its calls.
	if (state == m_StateToShowRatePopup && ShouldPromptRateDialog()) {
		PromptRateDialog();
	}
}

void BaseRateTheApp::PromptRateDialog() {
	MobileToolkit::Native::PloskNative::Dialogs().ShowRateDialog();
}
} // namespace Tarvo::Templates::Core

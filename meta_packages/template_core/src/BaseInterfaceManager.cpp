/*
 * Connects the interface to the input hub and to the game state, then prepares its canvases. Awake
 * does not call Load itself, so the state already held is not shown until the next ChangeState.
 */
#include "meta_packages/template_core/BaseInterfaceManager.h"

#include "meta_packages/template_core/BaseGameManager.h"

#include "toolkit/controls/ControlManager.h"

#include "foundations/core/Debug.h"

#include "engine/core/SceneObject.h"

namespace Tarvo::Templates::Core {
void BaseInterfaceManager::Awake() {
	Controls::ControlManager::Instance().SetMainUIObject(sceneObject());
	if (BaseGameManager* const states = BaseGameManager::Instance()) {
		m_StateChanged = states->OnStateChanged.Subscribe([this](const State state) { Load(state); });
	} else {
		Debug::LogErrorCat("[InterfaceManager] No state holder in the scene: no canvas follows the state");
	}
	// Runs even without a state holder, so canvases can still be shown by direct calls.
	for (BaseCanvas* const canvas : GetComponentsInChildren<BaseCanvas>(true)) {
		canvas->Initialize();
	}
}
} // namespace Tarvo::Templates::Core

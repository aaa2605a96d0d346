#include "game/brenk/IntroductionVideoController.h"

#include "game/brenk/InterfaceManager.h"

#include "ScreenHelpers.h"

#include "toolkit/controls/ControlManager.h"

namespace Mirrowick::Brenk {
void IntroductionVideoController::Start() {
	ScreenHelpers::SetActive(m_ClipObject, true);
	Tarvo::Controls::ControlManager::Instance().AddLock(INTRO_LOCK);
	// TODO(#25): CameraManager::Hide() here and CameraManager::Show() at the end, once the game camera exists.
	if (InterfaceManager* const screens = InterfaceManager::Instance()) {
		screens->HideInterface();
	}
	if (Engine::SequencePlayer* const director = m_SequenceDirector.Get()) {
		director->Play();
	}
}

void IntroductionVideoController::EndIntroductionVideo() {
	ScreenHelpers::SetActive(m_ClipObject, false);
	Tarvo::Controls::ControlManager::Instance().ReleaseLock(INTRO_LOCK);
	if (InterfaceManager* const screens = InterfaceManager::Instance()) {
		screens->ShowInterface();
	}
}
} // namespace Mirrowick::Brenk

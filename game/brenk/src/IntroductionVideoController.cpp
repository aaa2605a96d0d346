/*
 * Plays the introduction with the game held back behind it. Start shows the clip object, takes the
 * INTRO_LOCK control lock, hides the camera and the interface, then plays the sequence.
 * EndIntroductionVideo undoes the first four steps, so the two must be paired: a Start without it
 * leaves controls locked and both hidden.
 */
#include "game/brenk/IntroductionVideoController.h"

#include "game/brenk/InterfaceManager.h"

#include "game/brenk/CameraManager.h"

#include "AuthoredLinks.h"
#include "ScreenHelpers.h"

#include "toolkit/controls/ControlManager.h"

namespace Mirrowick::Brenk {
void IntroductionVideoController::FromJson(const Engine::Json& json, IntroductionVideoController& intro) {
	using namespace AuthoredLinks;
	Link(json, "m_ClipObject", intro, intro.m_ClipObject);
	Link(json, "m_SequenceDirector", intro, intro.m_SequenceDirector);
}

void IntroductionVideoController::Start() {
	ScreenHelpers::SetActive(m_ClipObject, true);
	Tarvo::Controls::ControlManager::Instance().AddLock(INTRO_LOCK);
	// The managers and the director are each optional; a missing one just skips its own step.
	if (CameraManager* const camera = CameraManager::Instance()) {
		camera->Hide();
	}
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
	if (CameraManager* const camera = CameraManager::Instance()) {
		camera->Show();
	}
	if (InterfaceManager* const screens = InterfaceManager::Instance()) {
		screens->ShowInterface();
	}
}
} // namespace Mirrowick::Brenk

#include "toolkit/controls/RecordedInputPlaybackController.h"

#include "toolkit/controls/ControlManager.h"

#include "foundations/core/Debug.h"

#include "engine/core/Time.h"

namespace Tarvo::Controls {
void RecordedInputPlaybackController::StartSession(const std::deque<InputData>& session) {
	if (s_ReadyToPlay) {
		return;
	}
	s_StartTimestamp = Engine::Time::TimeSinceStart();
	s_PlaybackSession = session;
	s_ReadyToPlay = true;
}

void RecordedInputPlaybackController::StopSession() {
	if (s_ReadyToPlay) {
		s_PlaybackSession.reset();
		s_ReadyToPlay = false;
	}
}

void RecordedInputPlaybackController::ManualUpdate() {
	if (!s_ReadyToPlay || !s_PlaybackSession) {
		return;
	}
	const float elapsed = Engine::Time::TimeSinceStart() - s_StartTimestamp;
	OnPlaybackUpdate.Raise(elapsed);
	// Re-read after each event: a handler may stop the session.
	while (s_PlaybackSession && !s_PlaybackSession->empty() && s_PlaybackSession->front().Timestamp <= elapsed) {
		const InputData data = s_PlaybackSession->front();
		s_PlaybackSession->pop_front();
		PlayData(data);
	}
	if (s_PlaybackSession && s_PlaybackSession->empty()) {
		OnPlaybackEnd.Raise();
		StopSession();
	}
}

void RecordedInputPlaybackController::PlayData(const InputData& data) {
	ControlManager& hub = ControlManager::Instance();
	switch (static_cast<InputEvent>(data.Event)) {
	case InputEvent::Held: hub.NotifyInputHeld(data.Id, data.Position, data.Timestamp); break;
	case InputEvent::Moved: hub.NotifyInputMoved(data.Id, data.Position, data.Delta, data.Timestamp); break;
	case InputEvent::Pressed:
		if (data.OnUI && !ControlManager::IsPointerOverUIObject(data.Position)) {
			Debug::LogWarning("[Input Recorder] Trying to playback press event on unknown UI element");
			return;
		}
		hub.NotifyInputPressed(data.Id, data.Position, data.Timestamp);
		break;
	case InputEvent::Released: hub.NotifyInputReleased(data.Id, data.Position, data.Timestamp); break;
	default: break;
	}
}
} // namespace Tarvo::Controls

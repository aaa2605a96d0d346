/*
 * Plays a recorded session back through ControlManager as if the input were live. StartSession
 * keeps the events and the start time in static state; each ManualUpdate then takes the due events
 * from the front and hands them to PlayData, which sends them to the hub and, for inputs pressed
 * on UI, to the element that was hit as well. m_ActiveUIObjects remembers that element by input id
 * from press to release. Events must be sorted by time, since only the front one is compared with
 * the clock.
 */
#include "toolkit/controls/RecordedInputPlaybackController.h"

#include "toolkit/controls/ControlManager.h"

#include "foundations/core/Debug.h"

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvents.h"

#include <vector>

namespace Tarvo::Controls {
namespace {
// A replayed pointer at the event's place, as the element it goes to sees it.
Engine::PointerEventData Pointer(const InputData& data) {
	Engine::PointerEventData pointer;
	pointer.pointerId = data.Id;
	pointer.position = data.Position;
	pointer.pressPosition = data.Position;
	pointer.delta = data.Delta;
	pointer.eligibleForClick = true;
	return pointer;
}
} // namespace
} // namespace Tarvo::Controls

namespace Tarvo::Controls {
void RecordedInputPlaybackController::StartSession(const std::deque<InputData>& session) {
	if (s_ReadyToPlay) {
		return;
	}
	s_StartTimestamp = Engine::Time::TimeSinceStart();
	// A copy, so that taking events off the front leaves the caller's session whole for another
	// playback.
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
		// Copied out and removed before it is played, because a handler that stops the session
		// destroys the queue.
		const InputData data = s_PlaybackSession->front();
		s_PlaybackSession->pop_front();
		PlayData(data);
	}
	if (s_PlaybackSession && s_PlaybackSession->empty()) {
		// The session still counts as running during these handlers, so a StartSession call made
		// from one of them is ignored unless StopSession comes first.
		OnPlaybackEnd.Raise();
		StopSession();
	}
}

void RecordedInputPlaybackController::PlayData(const InputData& data) {
	ControlManager& hub = ControlManager::Instance();
	switch (static_cast<InputEvent>(data.Event)) {
	case InputEvent::Held: hub.NotifyInputHeld(data.Id, data.Position, data.Timestamp); break;
	case InputEvent::Moved: {
		const auto active = m_ActiveUIObjects.find(data.Id);
		if (active != m_ActiveUIObjects.end()) {
			Engine::AxisEventData move;
			move.moveDir = Engine::MoveDirection::None;
			move.moveVector = data.Delta;
			Engine::UIEvents::Move(active->second.Get(), move);
			Engine::PointerEventData pointer = Pointer(data);
			Engine::UIEvents::Drag(active->second.Get(), pointer);
		}
		hub.NotifyInputMoved(data.Id, data.Position, data.Delta, data.Timestamp);
		break;
	}
	case InputEvent::Pressed: PlayPress(data); break;
	case InputEvent::Released: PlayRelease(data); break;
	// Event numbers read from a file are not checked against the enum there; unknown ones end here
	// without effect.
	default: break;
	}
}

void RecordedInputPlaybackController::PlayPress(const InputData& data) {
	if (data.OnUI) {
		// The element is looked up by position at playback time, as the session stores only that
		// the press was on UI. If nothing is hit, the press is dropped for the hub too.
		const std::vector<Engine::Graphic*> hits = Engine::EventSystem::RaycastAll(data.Position);
		if (hits.empty()) {
			Debug::LogWarning("[Input Recorder] Trying to playback press event on unknown UI element");
			return;
		}
		Engine::SceneObject* element = &hits.front()->sceneObject();
		m_ActiveUIObjects[data.Id] = element;
		Engine::PointerEventData pointer = Pointer(data);
		Engine::UIEvents::PointerDown(element, pointer);
		// Read again from the handle, as the PointerDown handlers may have destroyed the element.
		Engine::UIEvents::BeginDrag(m_ActiveUIObjects[data.Id].Get(), pointer);
		Engine::UIEvents::InitializePotentialDrag(m_ActiveUIObjects[data.Id].Get(), pointer);
	}
	ControlManager::Instance().NotifyInputPressed(data.Id, data.Position, data.Timestamp);
}

void RecordedInputPlaybackController::PlayRelease(const InputData& data) {
	const auto active = m_ActiveUIObjects.find(data.Id);
	if (active != m_ActiveUIObjects.end()) {
		const Engine::Handle<Engine::SceneObject> element = active->second;
		// Removed before the handlers run, so they already find the input without an active
		// element; the copied handle serves the calls below.
		m_ActiveUIObjects.erase(active);
		Engine::PointerEventData pointer = Pointer(data);
		Engine::UIEvents::PointerClick(element.Get(), pointer);
		Engine::UIEvents::PointerUp(element.Get(), pointer);
		Engine::UIEvents::EndDrag(element.Get(), pointer);
	}
	ControlManager::Instance().NotifyInputReleased(data.Id, data.Position, data.Timestamp);
}
} // namespace Tarvo::Controls

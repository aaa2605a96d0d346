#pragma once

#include "toolkit/controls/BaseGameController.h"
#include "toolkit/controls/InputData.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <deque>
#include <map>
#include <optional>

namespace Tarvo::Controls {
/// The playback source: idle until a session starts, then replays each recorded event into the hub once the game
/// clock has run as long since the start as the event's stamp. Replayed events pass through the hub's dispatch, so
/// locks drop them too.
class RecordedInputPlaybackController : public BaseGameController {
public:
	/// Each poll of a running session, with the game-clock seconds since it started.
	static inline Engine::Event<RecordedInputPlaybackController, float> OnPlaybackUpdate;
	/// Once, when a session has replayed its last event.
	static inline Engine::Event<RecordedInputPlaybackController> OnPlaybackEnd;

	RecordedInputPlaybackController() = default;

	/// Starts replaying session from now on the game clock; ignored while a session runs.
	static void StartSession(const std::deque<InputData>& session);
	/// Drops the running session, if any.
	static void StopSession();
	[[nodiscard]] static bool IsPlaying() { return s_ReadyToPlay; }

	void ManualUpdate() override;
	/// Sends one event to the hub with its recorded stamp. A press recorded on UI goes down on the UI element now
	/// under it (pointer down, begin drag, initialise potential drag), which then gets the finger's moves (a move
	/// event, then a drag) and its release (click, pointer up, end drag); with no UI under it the press is skipped
	/// with a warning and reaches neither the UI nor the hub.
	void PlayData(const InputData& data);

private:
	void PlayPress(const InputData& data);
	void PlayRelease(const InputData& data);

	// Per finger, the UI element its replayed press went down on.
	std::map<int, Engine::Handle<Engine::SceneObject>> m_ActiveUIObjects;
	static inline std::optional<std::deque<InputData>> s_PlaybackSession;
	static inline bool s_ReadyToPlay = false;
	static inline float s_StartTimestamp = 0.0f;
};
} // namespace Tarvo::Controls

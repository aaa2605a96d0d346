#pragma once

#include "toolkit/controls/BaseGameController.h"
#include "toolkit/controls/InputData.h"

#include "engine/core/Event.h"

#include <deque>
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
	/// Sends one event to the hub with its recorded stamp. A press recorded on UI with no UI under it now is
	/// skipped with a warning.
	void PlayData(const InputData& data);

private:
	static inline std::optional<std::deque<InputData>> s_PlaybackSession;
	static inline bool s_ReadyToPlay = false;
	static inline float s_StartTimestamp = 0.0f;
};
} // namespace Tarvo::Controls

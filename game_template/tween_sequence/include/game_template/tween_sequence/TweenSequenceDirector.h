#pragma once

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystem.h"

#include <cstdint>
#include <string_view>

namespace Quennel::TweenSequence {
/// Plays the sequence player on its object and, while a sequence whose asset asks for it plays, holds the shared
/// input block: the control manager's lock from the first Play, the UI event system off a frame later, both back
/// when the last blocking sequence ends. The director checks its player in its own Update, so it must come after
/// the player on the object: it sees a sequence end in the frame the player ends it. Main thread only.
class TweenSequenceDirector : public Engine::Behaviour {
public:
	static constexpr std::string_view INPUT_LOCK = "TweenSequenceDirectorLock";

	/// Input-blocking sequences playing now, over every director.
	static inline int32_t s_InputLock = 0;
	/// The event system that was current when the count last went from 0 to 1.
	static inline Engine::Handle<Engine::EventSystem> s_MainEventSystem;
	/// Raised when a sequence ends (finished, stopped or paused).
	static inline Engine::Event<TweenSequenceDirector> OnSequenceCompleted;

	void Play();
	/// Stops the player; the sequence ends at the director's next step.
	void Stop();
	/// Evaluates the player at its time without playing.
	void Evaluate();

protected:
	void Awake() override;
	void Update() override;
	void OnDisable() override;

private:
	[[nodiscard]] Engine::SequencePlayer* Player() const;
	[[nodiscard]] bool AssetDisablesInput() const;
	void EndSequence();
	/// Gives this director's share of the block back; at 0 releases the lock and switches the stored event system
	/// on, a frame later or, when the director cannot wait, at once.
	void GiveShareBack(bool waitAFrame);
	Engine::Routine SetInputSystemActive(bool active);

	bool m_Stepping = false;
	bool m_HoldsShare = false;
};
} // namespace Quennel::TweenSequence

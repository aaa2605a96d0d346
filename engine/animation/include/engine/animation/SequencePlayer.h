#pragma once

#include "engine/animation/SequenceAsset.h"
#include "engine/animation/SequenceClipBehaviour.h"
#include "engine/animation/SequenceReferences.h"
#include "engine/animation/SequenceState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
/// Plays a sequence asset on scaled frame time. The time advances in the Update phase, by the frame's scaled delta,
/// as the player's own behaviour: a component created after the player sees the frame's new state in its Update,
/// one created before it sees it in the next frame; tweens a clip starts first advance in the same frame's tween
/// phase.
///
/// A clip is entered while start <= time < end. Per step, for each track in order and each of its clips in start
/// order: a clip whose end was reached is left (local time = its length), a clip whose window holds the new time
/// begins, and a clip lying wholly inside a playback step begins and is left in that step. Hooks that throw are
/// logged and the sequence goes on. Main thread only.
class SequencePlayer : public Behaviour {
public:
	std::shared_ptr<SequenceAsset> m_Asset;
	/// Play at the component's Start.
	bool m_PlayAtStart = true;
	SequenceReferences m_References;

	/// Raised when the sequence ends: its time reached the end, or Stop was called while it played or paused.
	Event<SequencePlayer> OnSequenceEnded;

	/// From stopped or finished: builds a fresh graph (graph started hooks) and plays from 0, beginning the clips
	/// at 0 at once; from paused: Resume; nothing while playing or without an asset.
	void Play();
	/// While playing: the entered clips are paused (playback frame); the time holds.
	void Pause();
	/// While paused: the entered clips begin again (playback frame) and the time goes on.
	void Resume();
	/// While playing or paused: the entered clips are paused, the graph is dropped, the time goes back to 0 and
	/// OnSequenceEnded is raised. A finished sequence keeps its end time until the next Play.
	void Stop();
	/// Evaluates at the current time without playing (evaluate-only frames); builds and starts a graph when there is
	/// none.
	void Evaluate();
	/// Drops the graph and builds a fresh one (graph started hooks) when one existed; clips are entered again from
	/// the next step.
	void RebuildGraph();

	[[nodiscard]] SequenceState state() const { return m_State; }
	[[nodiscard]] double time() const { return m_Time; }
	/// Moves the time without calling hooks; the next step or Evaluate acts on it.
	void SetTime(double time) { m_Time = time; }

protected:
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	struct ClipInstance {
		const SequenceClip* Clip = nullptr;
		std::unique_ptr<SequenceClipBehaviour> Behaviour;
		bool Entered = false;
	};

	void BuildGraph();
	void Step(double from, double to, bool playback);
	void PauseEntered();
	void Begin(ClipInstance& instance, double localTime, bool playback);
	void Leave(ClipInstance& instance, double localTime, bool playback);
	void End();

	std::vector<ClipInstance> m_Graph;
	bool m_HasGraph = false;
	std::uint64_t m_GraphGeneration = 0;
	SequenceState m_State = SequenceState::Stopped;
	double m_Time = 0.0;
};
} // namespace Engine

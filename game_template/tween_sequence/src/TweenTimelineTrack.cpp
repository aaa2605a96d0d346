/*
 * Decides which clip kinds the tween track takes and labels its clips once the mixer is built.
 * Acceptance compares kind names alone; the class behind a clip is checked later, when its label
 * is fetched.
 */
#include "game_template/tween_sequence/TweenTimelineTrack.h"

#include "game_template/tween_sequence/ITweenTimelineClip.h"

#include "engine/log/Log.h"

#include <array>
#include <string>

namespace Quennel::TweenSequence {
bool TweenTimelineTrack::AcceptsClipKind(const std::string_view kind) const {
	constexpr std::array<std::string_view, 3> KINDS = {"TweenTimelineClip", "TweenTimelineAudioTriggerClip",
	                                                   "TweenTimelineParticleTriggerClip"};
	for (const std::string_view accepted : KINDS) {
		if (kind == accepted) {
			return true;
		}
	}
	return false;
}

void TweenTimelineTrack::OnMixerBuilt() {
	for (Engine::SequenceClip& clip : m_Clips) {
		if (clip.Asset == nullptr) {
			continue;
		}
		// A kind name does not prove which class its factory made, hence the checked cast. On a
		// mismatch the clip keeps its name and the loop goes on.
		if (const auto* const templateClip = dynamic_cast<const ITweenTimelineClip*>(clip.Asset.get())) {
			clip.Name = templateClip->GetDisplayName();
		} else {
			Engine::Log::Write(Engine::LogType::Error, "[TweenTimeline] Invalid cast: the clip \"" + clip.Name +
			                                               "\" of track \"" + m_Name + "\" is no tween timeline clip");
		}
	}
}
} // namespace Quennel::TweenSequence

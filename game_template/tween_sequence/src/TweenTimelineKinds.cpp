/*
 * Registers the tween track and its clip classes with the engine's sequence kinds, pairing each
 * KIND string with a factory that makes a fresh object. The kind names in an asset's JSON select
 * these factories, so the tests register before they read an asset. A clip kind added here must
 * also be listed in TweenTimelineTrack::AcceptsClipKind, or the track refuses its clips.
 */
#include "game_template/tween_sequence/TweenTimelineKinds.h"

#include "game_template/tween_sequence/TweenTimelineAudioTriggerClip.h"
#include "game_template/tween_sequence/TweenTimelineClip.h"
#include "game_template/tween_sequence/TweenTimelineParticleTriggerClip.h"
#include "game_template/tween_sequence/TweenTimelineTrack.h"

#include "engine/animation/SequenceKinds.h"

#include <memory>
#include <string>

namespace Quennel::TweenSequence {
void TweenTimelineKinds::Register() {
	Engine::SequenceKinds::RegisterTrack(std::string(TweenTimelineTrack::KIND),
	                                     [] { return std::make_unique<TweenTimelineTrack>(); });
	Engine::SequenceKinds::RegisterClip(std::string(TweenTimelineClip::KIND),
	                                    [] { return std::make_unique<TweenTimelineClip>(); });
	Engine::SequenceKinds::RegisterClip(std::string(TweenTimelineAudioTriggerClip::KIND),
	                                    [] { return std::make_unique<TweenTimelineAudioTriggerClip>(); });
	Engine::SequenceKinds::RegisterClip(std::string(TweenTimelineParticleTriggerClip::KIND),
	                                    [] { return std::make_unique<TweenTimelineParticleTriggerClip>(); });
}
} // namespace Quennel::TweenSequence

#include "game_template/tween_sequence/TweenTimelineKinds.h"

#include "game_template/tween_sequence/TweenTimelineClip.h"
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
}
} // namespace Quennel::TweenSequence

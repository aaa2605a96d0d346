#pragma once

#include "engine/animation/SequenceAsset.h"

namespace Quennel::TweenSequence {
/// The template's sequence asset; its JSON adds "ShouldDisableInput" (bool) beside the tracks.
class TweenTimelineAsset : public Engine::SequenceAsset {
public:
	/// While it plays, touch input is locked and the UI event system is off.
	bool ShouldDisableInput = true;

protected:
	void ReadFields(const Engine::Json& json) override;
};
} // namespace Quennel::TweenSequence

#include "game/brenk/TrackTrain.h"

namespace Mirrowick::Brenk::TrackTrain {
namespace {
Train* s_Current = nullptr;
} // namespace

// TODO(#24): without a train set, the level's character manager answers once the train chain is in the build.
Train* Current() {
	return s_Current;
}

void SetCurrent(Train* const train) {
	s_Current = train;
}
} // namespace Mirrowick::Brenk::TrackTrain

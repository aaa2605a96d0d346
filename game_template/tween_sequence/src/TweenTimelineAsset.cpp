/*
 * Reads the timeline's input-blocking flag from JSON; a missing field keeps the current value, and
 * a non-bool throws before the assignment.
 */
#include "game_template/tween_sequence/TweenTimelineAsset.h"

#include <stdexcept>

namespace Quennel::TweenSequence {
void TweenTimelineAsset::ReadFields(const Engine::Json& json) {
	if (const Engine::Json* const field = json.Find("ShouldDisableInput")) {
		if (!field->IsBool()) {
			throw std::invalid_argument("field ShouldDisableInput: not a bool");
		}
		ShouldDisableInput = field->AsBool();
	}
}
} // namespace Quennel::TweenSequence

#pragma once

#include "game/brenk/Library.h"

#include <cstdint>

namespace Mirrowick::Brenk::TrainLibrary {
// The Library's tuning the train reads, with the Library's own defaults while no Library is in the scene.
[[nodiscard]] inline float AngleValueMax() {
	const Library* library = Library::Instance();
	return library != nullptr ? library->m_AngleValueMax : 0.0f;
}
[[nodiscard]] inline int32_t WagonDetectionIndex() {
	const Library* library = Library::Instance();
	return library != nullptr ? library->WagonDetectionIndex : 3;
}
[[nodiscard]] inline bool ForceIdleMovement() {
	const Library* library = Library::Instance();
	return library != nullptr && library->ForceIdleMovement;
}
} // namespace Mirrowick::Brenk::TrainLibrary

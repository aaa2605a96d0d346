#pragma once

#include "engine/core/SceneObject.h"

// The run-out's templates: the pad pair, the padlock, the multiplier container and looping brick models, and the
// end pattern that repeats. Every tree is built inactive and wired before it wakes.
namespace Mirrowick::Brenk::RunOutTemplates {
inline constexpr const char* PAD_PAIR = "MultiplierPadPair";
inline constexpr const char* PAD_LOCK = "PadLock";
inline constexpr const char* MULTIPLIER_CONTAINER = "MultiplierContainer";
inline constexpr const char* LOOPING = "Looping";
inline constexpr const char* END_LEVEL_PATTERN = "EndLevelPattern";

Engine::SceneObject& CreatePadPair();
Engine::SceneObject& CreatePadLock();
Engine::SceneObject& CreateMultiplierContainer();
Engine::SceneObject& CreateLooping();
Engine::SceneObject& CreateEndLevelPattern();
void Register();
} // namespace Mirrowick::Brenk::RunOutTemplates

#pragma once

namespace Engine::Detail {
/// The scene new root objects join.
[[nodiscard]] int ActiveSceneHandle();
/// The scene of objects kept across loads, created on first use.
[[nodiscard]] int KeptSceneHandle();
/// Frame phase 1: runs loads requested during the last frame and advances asynchronous ones.
void AdvanceSceneLoads();
void ResetScenes();
void ResetTemplates();
} // namespace Engine::Detail

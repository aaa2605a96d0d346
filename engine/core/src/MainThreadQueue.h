#pragma once

namespace Engine::Detail {
/// Frame phase 1: runs everything posted before it started, in order.
void DeliverMainThreadQueue();
void ClearMainThreadQueue();
} // namespace Engine::Detail

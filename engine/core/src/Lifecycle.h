/*
 * Lets the engine reset clear the pending quit request.
 */
#pragma once

namespace Engine::Detail {
void ResetQuitRequest();
}

#pragma once

#include "engine/audio/AudioSource.h"

#include <string>

namespace Tarvo::Audio {
/// Gives an emitter's source the positional settings of the template preset (its sound source's), or the base
/// preset when preset is empty or, with a warning, when its template has no sound source.
void ApplyPreset(Engine::AudioSource& source, const std::string& preset);
} // namespace Tarvo::Audio

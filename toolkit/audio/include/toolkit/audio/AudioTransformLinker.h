#pragma once

#include "engine/core/Behaviour.h"

namespace Tarvo::Audio {
/// Put by the audio manager on every emitter, to tell it when the emitter is destroyed.
class AudioTransformLinker final : public Engine::Behaviour {
public:
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	void OnDestroy() override;
};
} // namespace Tarvo::Audio

#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
/// The ears of the scene: positional sources are heard from its transform, which it follows every frame. The first
/// enabled listener on an active object hears; without one, sources are heard from the origin facing +Z.
class AudioListener final : public Behaviour {
public:
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	void OnEnable() override;
	void OnDisable() override;
};
} // namespace Engine

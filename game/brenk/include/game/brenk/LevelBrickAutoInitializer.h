#pragma once

#include "engine/core/Behaviour.h"
#include "engine/json/Json.h"

#include <memory>

namespace Mirrowick::Brenk {
/// Varies the look of the brick on its object at its first frame, from the level's seeded generator, so a rebuilt
/// level looks the same again. Adds a LevelBrick to its object when there is none.
class LevelBrickAutoInitializer : public Engine::Behaviour {
public:
	static void FromJson(const Engine::Json& json, LevelBrickAutoInitializer& initializer);

	bool m_InitializeInHandMadeLevels = true;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void Start() override;
};
} // namespace Mirrowick::Brenk

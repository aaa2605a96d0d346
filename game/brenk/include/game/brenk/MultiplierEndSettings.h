#pragma once

#include "game/brenk/EndLevel.h"

#include "engine/core/Handle.h"
#include "engine/json/Json.h"

namespace Mirrowick::Brenk {
class MultiplierPlatform;

/// The entry of the run-out: instead of the level being won, the camera takes (or, unflagged, leaves) its run-out
/// pose, and a flagged entry sets the train's end camera for the platform's pad pairs.
class MultiplierEndSettings : public EndLevel {
public:
	bool m_setMultiplierSettings = true;
	Engine::Handle<MultiplierPlatform> m_MultiplierPlatform;

	static void FromJson(const Engine::Json& json, MultiplierEndSettings& component);
	void RemapReferences(const Engine::CloneMap& map) override;
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void EndLevelReached() override;
};
} // namespace Mirrowick::Brenk

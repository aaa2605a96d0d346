#pragma once

#include "procedural/level_builder/LevelBrickRandomizer.h"

#include "foundations/seeded_random/LehmerRandom.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace Tarvo::LevelBuilder {
/// An authored piece of a level that knows where the next piece attaches: its end marker, a child whose world pose
/// is the next brick's origin.
class LevelBrick final : public Engine::Component {
public:
	LevelBrick() = default;

	/// An integer value of the brick-type enumeration.
	[[nodiscard]] int LevelBrickTypeIndex() const { return m_LevelBrickTypeIndex; }
	void SetLevelBrickTypeIndex(const int index) { m_LevelBrickTypeIndex = index; }
	/// Null when the brick has no end marker.
	[[nodiscard]] Engine::Transform* EndBrickTransform() const { return m_EndBrickTransform.Get(); }
	void SetEndBrickTransform(Engine::Transform* marker) { m_EndBrickTransform = marker; }
	/// False keeps the brick out of the catalogue at run time.
	[[nodiscard]] bool IncludeInProceduralGeneration() const { return m_IncludeInProceduralGeneration; }
	void SetIncludeInProceduralGeneration(const bool include) { m_IncludeInProceduralGeneration = include; }
	[[nodiscard]] const std::vector<Engine::Handle<LevelBrickRandomizer>>& GetLevelBrickRandomizers() const {
		return m_LevelBrickRandomizers;
	}

	/// Set the end marker's world pose; nothing without a marker.
	void SetEndBrickPosition(const Engine::Vector3& position);
	void SetEndBrickRotation(const Engine::Quaternion& rotation);
	/// The randomizers on this object, then on its active descendants, depth first in child order.
	void FindLevelBrickRandomizers();
	/// Runs each randomizer found, in order, with generator (null: each one with a clock-seeded generator).
	void Randomize(SeededRandom::LehmerRandom* generator);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

private:
	int m_LevelBrickTypeIndex = 0;
	Engine::Handle<Engine::Transform> m_EndBrickTransform;
	bool m_IncludeInProceduralGeneration = true;
	std::vector<Engine::Handle<LevelBrickRandomizer>> m_LevelBrickRandomizers;
};
} // namespace Tarvo::LevelBuilder

#pragma once

#include "procedural/level_builder/LevelBrick.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Tarvo::LevelBuilder {
/// Chains a level's bricks end to start from its own pose: each brick goes to the spawn pose, which then moves to
/// the brick's end marker.
class LevelBrickPlacer final : public Engine::Component {
public:
	using BrickList = std::vector<Engine::Handle<LevelBrick>>;

	/// Raised after a non-empty placement.
	Engine::Event<LevelBrickPlacer> OnBricksPlaced;

	LevelBrickPlacer() = default;

	/// The bricks in chain order; on a template level, the authored layout.
	[[nodiscard]] const BrickList& LevelBricks() const { return m_LevelBricks; }
	void SetLevelBricks(BrickList bricks) { m_LevelBricks = std::move(bricks); }
	[[nodiscard]] const Engine::Vector3& NextSpawnPosition() const { return m_NextSpawnPosition; }
	[[nodiscard]] const Engine::Quaternion& NextSpawnRotation() const { return m_NextSpawnRotation; }

	/// The list becomes the direct children that are active and carry a brick, in child order.
	void GetLevelBricksInChildren();
	/// Places the placer's own list.
	void PlaceBricks();
	/// The list becomes a copy of bricks; an empty one ends there. Missing bricks are skipped with a warning.
	void PlaceBricks(const BrickList& bricks);
	/// Moves the brick to the spawn pose, then reads the next spawn pose from its end marker (from the brick
	/// itself, with a warning, when it has none).
	void PlaceBrick(LevelBrick& brick);
	/// Inserts without placing; an index outside [0, count] is refused with an error.
	void InsertLevelBrickAtIndex(LevelBrick& brick, int index);
	/// Puts newLevelBrick in old's place, destroying old's object when asked; nothing is placed. Reports an old brick
	/// the list lacks and changes nothing then.
	void ReplaceBrick(const LevelBrick& oldLevelBrick, LevelBrick& newLevelBrick, bool destroyOldLevelBrick);
	/// Reports a brick the list lacks.
	void RemoveBrick(const LevelBrick& brick);
	static void ShowBrickNotExistMessage(std::string_view brickName);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

private:
	[[nodiscard]] const std::string& LevelName() const;

	BrickList m_LevelBricks;
	Engine::Vector3 m_NextSpawnPosition;
	Engine::Quaternion m_NextSpawnRotation = Engine::Quaternion::identity;
};
} // namespace Tarvo::LevelBuilder

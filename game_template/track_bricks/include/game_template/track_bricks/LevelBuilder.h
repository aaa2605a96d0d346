#pragma once

#include "game_template/track_bricks/LevelBrick.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace Quennel::Programming::ProceduralGeneration {
/// Lays its child bricks end to start and gathers their rail paths, in track order, into one chain.
class LevelBuilder : public Engine::Behaviour {
public:
	using BrickList = std::vector<Engine::Handle<LevelBrick>>;
	using PathList = LevelBrick::PathList;

	/// Authored builders read no field: their bricks are their children, gathered by FindBricks and their paths by
	/// BuildPath once the tree is built.
	static void FromJson(const Engine::Json& /*json*/, LevelBuilder& /*builder*/) {}

	/// The bricks become those on the direct children, in child order, skipping inactive children and children
	/// without a brick.
	void FindBricks();
	void PlaceBricks() { PlaceBricks(BrickList(m_LevelBricks)); }
	/// The bricks become a copy of bricks, laid in the builder's frame from its origin; the builder's world rotation
	/// is identity during the placement and restored after it.
	void PlaceBricks(const BrickList& bricks);
	/// Places one brick at the cursor and advances the cursor by its end offset and end rotation.
	void PlaceBrick(LevelBrick& brick);
	/// Throws std::out_of_range for an index outside 0 to count, the list unchanged. Nothing is placed.
	void InsertLevelBrick(const Engine::Handle<LevelBrick>& brick, int index);
	/// The new brick takes the old one's index; the old brick's object is destroyed at the end of the frame.
	/// Throws std::out_of_range, changing nothing, when the old brick is not in the list.
	void ReplaceBrick(const Engine::Handle<LevelBrick>& oldBrick, const Engine::Handle<LevelBrick>& newBrick);
	/// Removes the brick from the list when it is there; its object stays in the scene.
	void RemoveBrick(const Engine::Handle<LevelBrick>& brick);
	/// The chain becomes every present path of every present brick, bricks in list order.
	void BuildPath();
	/// In followerPaths itself: replaces the run starting at the first old path, as long as oldPaths, by newPaths,
	/// and returns followerPaths. Throws std::out_of_range before any change when oldPaths is empty or its first
	/// path is not in followerPaths, or when fewer entries than oldPaths follow it.
	static PathList& SwitchPath(PathList& followerPaths, const PathList& oldPaths, const PathList& newPaths);
	/// The plain sum of the bricks' end offsets, own axes, rotations ignored.
	[[nodiscard]] Engine::Vector3 GetEndBrickPosition() const;

	/// The list itself, not a copy.
	[[nodiscard]] BrickList& LevelBricks() { return m_LevelBricks; }
	/// The list itself, not a copy.
	[[nodiscard]] PathList& Paths() { return m_Paths; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

private:
	BrickList m_LevelBricks;
	PathList m_Paths;
	Engine::Vector3 m_CurrentSpawnPosition;
	Engine::Quaternion m_CurrentSpawnRotation = Engine::Quaternion::identity;
};
} // namespace Quennel::Programming::ProceduralGeneration

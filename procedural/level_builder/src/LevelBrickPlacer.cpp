/*
 * Chains a level's bricks end to start: the first takes the placer's own pose, and each later one
 * takes the pose of the previous brick's end marker. The list may come from the direct children or
 * from a caller, and its order is the order along the level. Inserting, replacing and removing
 * edit the list but move nothing, so PlaceBricks has to run afterwards for the poses to follow.
 */
#include "procedural/level_builder/LevelBrickPlacer.h"

#include "foundations/core/Debug.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <string>

namespace Tarvo::LevelBuilder {
using Engine::Handle;

void LevelBrickPlacer::GetLevelBricksInChildren() {
	m_LevelBricks.clear();
	const Engine::Transform& own = transform();
	// Only direct children are looked at, in sibling order, and inactive ones are left out.
	for (int i = 0; i < own.childCount(); ++i) {
		const Engine::SceneObject& child = own.GetChild(i)->sceneObject();
		if (LevelBrick* brick = child.GetComponent<LevelBrick>(); brick != nullptr && child.activeInHierarchy()) {
			m_LevelBricks.emplace_back(brick);
		}
	}
}

void LevelBrickPlacer::PlaceBricks() {
	// A copy: PlaceBricks(list) replaces the list it would otherwise read from.
	const BrickList bricks = m_LevelBricks;
	PlaceBricks(bricks);
}

void LevelBrickPlacer::PlaceBricks(const BrickList& bricks) {
	m_LevelBricks = bricks;
	// An empty list clears the stored one but raises no OnBricksPlaced.
	if (m_LevelBricks.empty()) {
		return;
	}
	m_NextSpawnPosition = transform().position();
	m_NextSpawnRotation = transform().rotation();
	for (const Handle<LevelBrick>& handle : bricks) {
		if (LevelBrick* brick = handle.Get()) {
			PlaceBrick(*brick);
		} else {
			Debug::LogWarningCat("[LevelBuilder] A missing level brick is skipped in the level ", LevelName());
		}
	}
	OnBricksPlaced.Raise();
}

void LevelBrickPlacer::PlaceBrick(LevelBrick& brick) {
	// The brick moves before its marker is read, since the marker's world pose follows a brick it
	// belongs to. With the placer at 0 and markers 10 and 5 units ahead, three bricks start at 0,
	// 10 and 15.
	brick.transform().SetPositionAndRotation(m_NextSpawnPosition, m_NextSpawnRotation);
	if (const Engine::Transform* marker = brick.EndBrickTransform()) {
		m_NextSpawnPosition = marker->position();
		m_NextSpawnRotation = marker->rotation();
		return;
	}
	Debug::LogWarningCat("[LevelBuilder] The level brick ", brick.name(), " has no end marker in the level ",
	                     LevelName(), ": the next brick starts where it starts");
}

void LevelBrickPlacer::InsertLevelBrickAtIndex(LevelBrick& brick, const int index) {
	// An index equal to the size is allowed and appends. The negative test comes first because the
	// cast would turn -1 into a huge unsigned value.
	if (index < 0 || static_cast<std::size_t>(index) > m_LevelBricks.size()) {
		Debug::LogErrorCat("[LevelBuilder] Cannot insert the level brick ", brick.name(), " at index ", index,
		                   " of a list of ", static_cast<int>(m_LevelBricks.size()));
		return;
	}
	m_LevelBricks.insert(m_LevelBricks.begin() + index, Handle<LevelBrick>(brick));
}

// The new brick takes over the old one's slot but keeps its own pose.
void LevelBrickPlacer::ReplaceBrick(const LevelBrick& oldLevelBrick, LevelBrick& newLevelBrick,
                                    const bool destroyOldLevelBrick) {
	const auto found = std::find(m_LevelBricks.begin(), m_LevelBricks.end(),
	                             Handle<LevelBrick>(const_cast<LevelBrick*>(&oldLevelBrick)));
	if (found == m_LevelBricks.end()) {
		ShowBrickNotExistMessage(oldLevelBrick.name());
		return;
	}
	*found = Handle<LevelBrick>(newLevelBrick);
	if (destroyOldLevelBrick) {
		Engine::Object::Destroy(&oldLevelBrick.sceneObject());
	}
}

// Takes only the first matching entry out of the list; the brick's object stays in the scene.
void LevelBrickPlacer::RemoveBrick(const LevelBrick& brick) {
	const Handle<LevelBrick> handle(const_cast<LevelBrick*>(&brick));
	const auto found = std::find(m_LevelBricks.begin(), m_LevelBricks.end(), handle);
	if (found == m_LevelBricks.end()) {
		ShowBrickNotExistMessage(brick.name());
		return;
	}
	m_LevelBricks.erase(found);
}

void LevelBrickPlacer::ShowBrickNotExistMessage(const std::string_view brickName) {
	Debug::LogErrorCat("[LevelBuilder] The given level brick ", brickName,
	                   " not exist in the current list of m_LevelBricks");
}

// Climbs to the topmost ancestor and gives its name, so for a level created under a parent the
// messages name the root above it.
const std::string& LevelBrickPlacer::LevelName() const {
	const Engine::Transform* node = &transform();
	while (node->parent() != nullptr) {
		node = node->parent();
	}
	return node->sceneObject().name();
}

void LevelBrickPlacer::RemapReferences(const Engine::CloneMap& map) {
	for (Handle<LevelBrick>& brick : m_LevelBricks) {
		map.Remap(brick);
	}
}
} // namespace Tarvo::LevelBuilder

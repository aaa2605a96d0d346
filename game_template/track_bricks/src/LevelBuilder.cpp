/*
 * Keeps an ordered list of bricks, lays them end to end and collects their paths into one chain.
 * The usual order is FindBricks or an edit of the list, then PlaceBricks, then BuildPath, because
 * neither placement nor m_Paths is refreshed when the list changes. Placement runs on a cursor of
 * position and rotation in the builder's local frame, which each placed brick moves on to its own
 * end.
 */
#include "game_template/track_bricks/LevelBuilder.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace Quennel::Programming::ProceduralGeneration {
using Engine::Handle;
using Engine::Quaternion;
using Engine::Vector3;

// Looks at direct children only, in child order, and replaces the former list. Inactive children
// are left out.
void LevelBuilder::FindBricks() {
	BrickList found;
	const Engine::Transform& own = transform();
	for (int i = 0; i < own.childCount(); ++i) {
		const Engine::Transform* child = own.GetChild(i);
		if (!child->sceneObject().activeSelf()) {
			continue;
		}
		if (LevelBrick* brick = child->GetComponent<LevelBrick>()) {
			found.emplace_back(brick);
		}
	}
	m_LevelBricks = std::move(found);
}

void LevelBuilder::PlaceBricks(const BrickList& bricks) {
	Engine::Transform& own = transform();
	const Quaternion rotation = own.rotation();
	// GetEndBrickPosition answers in world axes while the cursor is local. With the builder
	// unrotated for the moment the two agree; the turn is put back at the end, also for an empty
	// list.
	own.SetRotation(Quaternion::identity);
	m_LevelBricks = bricks;
	if (!m_LevelBricks.empty()) {
		// Start from the origin again, otherwise a second call would carry on from the last
		// track's end.
		m_CurrentSpawnPosition = Vector3::zero;
		m_CurrentSpawnRotation = Quaternion::identity;
		for (const Handle<LevelBrick>& handle : m_LevelBricks) {
			if (LevelBrick* brick = handle.Get()) {
				PlaceBrick(*brick);
			}
		}
	}
	own.SetRotation(rotation);
}

// The brick must be posed before its end is read, as the end offset follows its current axes. With
// ends of (0, 0, 10) and turns of 90 degrees about y, three bricks land at (0, 0, 0), (0, 0, 10)
// and (10, 0, 10).
void LevelBuilder::PlaceBrick(LevelBrick& brick) {
	Engine::Transform& placed = brick.transform();
	placed.SetLocalPosition(m_CurrentSpawnPosition);
	placed.SetLocalRotation(m_CurrentSpawnRotation);
	m_CurrentSpawnPosition += brick.GetEndBrickPosition();
	m_CurrentSpawnRotation = m_CurrentSpawnRotation * Quaternion::Euler(brick.EndBrickRotation());
}

void LevelBuilder::InsertLevelBrick(const Handle<LevelBrick>& brick, const int index) {
	// An index equal to the size is allowed and appends.
	if (index < 0 || index > static_cast<int>(m_LevelBricks.size())) {
		throw std::out_of_range("index");
	}
	m_LevelBricks.insert(m_LevelBricks.begin() + index, brick);
}

// An old brick that is not listed throws before anything is changed or destroyed. The new brick
// takes over the list slot but is not posed here.
void LevelBuilder::ReplaceBrick(const Handle<LevelBrick>& oldBrick, const Handle<LevelBrick>& newBrick) {
	const auto found = std::find(m_LevelBricks.begin(), m_LevelBricks.end(), oldBrick);
	if (found == m_LevelBricks.end()) {
		throw std::out_of_range("index");
	}
	*found = newBrick;
	if (LevelBrick* old = oldBrick.Get()) {
		Object::Destroy(&old->sceneObject());
	}
}

// Drops the first match from the list without destroying its object; an unlisted brick is ignored.
void LevelBuilder::RemoveBrick(const Handle<LevelBrick>& brick) {
	const auto found = std::find(m_LevelBricks.begin(), m_LevelBricks.end(), brick);
	if (found != m_LevelBricks.end()) {
		m_LevelBricks.erase(found);
	}
}

void LevelBuilder::BuildPath() {
	PathList paths;
	for (const Handle<LevelBrick>& handle : m_LevelBricks) {
		if (const LevelBrick* brick = handle.Get()) {
			for (const Handle<Tarvo::Bezier::BezierPath>& path : brick->Paths()) {
				if (path) {
					paths.push_back(path);
				}
			}
		}
	}
	m_Paths = std::move(paths);
}

// Replaces a run inside followerPaths in place. Only the first old path is searched for; the rest
// of the run is taken by count. For [a, b, c, d] with old [b, c] and new [x], the result is [a, x,
// d]. All checks come before the erase, so a throw leaves the list unchanged.
LevelBuilder::PathList& LevelBuilder::SwitchPath(PathList& followerPaths, const PathList& oldPaths,
                                                 const PathList& newPaths) {
	if (oldPaths.empty()) {
		throw std::out_of_range("oldPaths");
	}
	const auto first = std::find(followerPaths.begin(), followerPaths.end(), oldPaths.front());
	if (first == followerPaths.end()) {
		throw std::out_of_range("index");
	}
	const auto index = first - followerPaths.begin();
	const auto removed = static_cast<std::ptrdiff_t>(oldPaths.size());
	if (index + removed > static_cast<std::ptrdiff_t>(followerPaths.size())) {
		throw std::out_of_range("count");
	}
	followerPaths.erase(first, first + removed);
	// The erase invalidates first, so the place is found again from the index.
	followerPaths.insert(followerPaths.begin() + index, newPaths.begin(), newPaths.end());
	return followerPaths;
}

// Adds the authored offsets without turning them, so this is not the end of a track with turns.
Vector3 LevelBuilder::GetEndBrickPosition() const {
	Vector3 sum;
	for (const Handle<LevelBrick>& handle : m_LevelBricks) {
		if (const LevelBrick* brick = handle.Get()) {
			sum += brick->EndBrickPosition();
		}
	}
	return sum;
}

void LevelBuilder::RemapReferences(const Engine::CloneMap& map) {
	for (Handle<LevelBrick>& brick : m_LevelBricks) {
		map.Remap(brick);
	}
	for (Handle<Tarvo::Bezier::BezierPath>& path : m_Paths) {
		map.Remap(path);
	}
}
} // namespace Quennel::Programming::ProceduralGeneration

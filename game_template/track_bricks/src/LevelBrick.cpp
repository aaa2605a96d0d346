/*
 * Varies a brick's parts and reports where the next brick joins. A Flip call draws once from the
 * given generator to decide whether to vary at all, then ApplyFlip picks the effect from
 * m_FlipType. The exchanging kinds go through a shuffled copy of m_TransformsToFlip, so the member
 * list keeps its authored order. The shared generator makes the number of draws part of the
 * behaviour: an extra or missing draw changes what later bricks get.
 */
#include "game_template/track_bricks/LevelBrick.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "foundations/seeded_random/SeededRandomExtensions.h"

#include <cstddef>

namespace Quennel::Programming::ProceduralGeneration {
using Engine::Handle;
using Engine::Transform;
using Engine::Vector3;
using Tarvo::SeededRandom::LehmerRandom;

namespace {
constexpr int X_AXIS = 0;
constexpr int Z_AXIS = 2;

// Takes a copy because the callers pair entry i of the shuffled list with entry i of the untouched
// original.
std::vector<Handle<Transform>> Shuffled(const std::vector<Handle<Transform>>& transforms, LehmerRandom& generator) {
	std::vector<Handle<Transform>> shuffled = transforms;
	Tarvo::SeededRandom::SeededRandomExtensions::Shuffle(shuffled, &generator);
	return shuffled;
}
} // namespace

// With a generator, a first draw below 0.5 leaves the brick as it is; a draw of 0.733 goes on to
// the effect. Without one there is no such draw and the effect is applied each time.
void LevelBrick::Flip(LehmerRandom* generator) {
	if (generator != nullptr) {
		if (generator->Range(0.0f, 1.0f) < 0.5f) {
			return;
		}
		ApplyFlip(*generator);
		return;
	}
	LehmerRandom clockSeeded;
	ApplyFlip(clockSeeded);
}

void LevelBrick::ApplyFlip(LehmerRandom& generator) {
	switch (m_FlipType) {
	case FlipType::Rotate:
		for (const Handle<Transform>& handle : m_TransformsToFlip) {
			if (Transform* target = handle.Get()) {
				Vector3 angles = target->localEulerAngles();
				angles.y += 180.0f;
				target->SetLocalEulerAngles(angles);
			}
		}
		break;
	case FlipType::NegativeScale:
		for (const Handle<Transform>& handle : m_TransformsToFlip) {
			if (Transform* target = handle.Get()) {
				Vector3 scale = target->localScale();
				scale.x = -scale.x;
				target->SetLocalScale(scale);
			}
		}
		break;
	case FlipType::Inverse: ExchangeWorldPlaces(generator, true); break;
	case FlipType::Enable: {
		// Switch all parts off first, so at most the drawn one ends up active. If the drawn handle
		// is missing, none is.
		for (const Handle<Transform>& handle : m_TransformsToFlip) {
			if (Transform* target = handle.Get()) {
				target->sceneObject().SetActive(false);
			}
		}
		// Drawn even for an empty array, so the bricks varied after this one draw the same; Range(0, 0) is 0 and
		// Range never returns its upper bound, so the index is inside a non-empty array.
		const int index = generator.Range(0, static_cast<int>(m_TransformsToFlip.size()));
		if (index < static_cast<int>(m_TransformsToFlip.size())) {
			if (Transform* chosen = m_TransformsToFlip[static_cast<std::size_t>(index)].Get()) {
				chosen->sceneObject().SetActive(true);
			}
		}
		break;
	}
	case FlipType::InverseX: ExchangeComponent(generator, X_AXIS); break;
	case FlipType::InverseZ: ExchangeComponent(generator, Z_AXIS); break;
	case FlipType::InversePosition: ExchangeWorldPlaces(generator, false); break;
	case FlipType::None:
	default: break;
	}
}

// Gives part i the world place of entry i of the shuffled list. With parts [0, 1, 2] shuffled to
// [2, 0, 1], part 0 moves to where part 2 stood.
void LevelBrick::ExchangeWorldPlaces(LehmerRandom& generator, const bool withRotation) {
	const std::vector<Handle<Transform>> shuffled = Shuffled(m_TransformsToFlip, generator);
	std::vector<Vector3> positions;
	std::vector<Engine::Quaternion> rotations;
	// Record all places before moving anything: both lists point to the same transforms, so a
	// place read after the first move could already be changed. Missing entries still push a value
	// to keep the indices aligned.
	for (const Handle<Transform>& handle : shuffled) {
		const Transform* entry = handle.Get();
		positions.push_back(entry != nullptr ? entry->position() : Vector3::zero);
		rotations.push_back(entry != nullptr ? entry->rotation() : Engine::Quaternion::identity);
	}
	for (std::size_t i = 0; i < m_TransformsToFlip.size(); ++i) {
		Transform* target = m_TransformsToFlip[i].Get();
		// A part whose partner is missing stays put instead of jumping to the recorded zero.
		if (target == nullptr || !shuffled[i]) {
			continue;
		}
		if (withRotation) {
			target->SetPositionAndRotation(positions[i], rotations[i]);
		} else {
			target->SetPosition(positions[i]);
		}
	}
}

// Works like ExchangeWorldPlaces but swaps one coordinate and leaves the other two and the
// rotation alone.
void LevelBrick::ExchangeComponent(LehmerRandom& generator, const int axis) {
	const std::vector<Handle<Transform>> shuffled = Shuffled(m_TransformsToFlip, generator);
	std::vector<Vector3> recorded;
	for (const Handle<Transform>& handle : shuffled) {
		const Transform* entry = handle.Get();
		recorded.push_back(entry != nullptr ? GetPosition(*entry, m_SpaceType) : Vector3::zero);
	}
	for (std::size_t i = 0; i < m_TransformsToFlip.size(); ++i) {
		Transform* target = m_TransformsToFlip[i].Get();
		if (target == nullptr || !shuffled[i]) {
			continue;
		}
		Vector3 position = GetPosition(*target, m_SpaceType);
		if (axis == X_AXIS) {
			position.x = recorded[i].x;
		} else {
			position.z = recorded[i].z;
		}
		// Write in the same space the coordinate was read in, or a local value would land as a
		// world one.
		if (m_SpaceType == Engine::Space::Self) {
			target->SetLocalPosition(position);
		} else {
			target->SetPosition(position);
		}
	}
}

// The offset turned into world axes, without the brick's own position. For a brick turned 90
// degrees about y, (0, 0, 10) becomes (10, 0, 0).
Vector3 LevelBrick::GetEndBrickPosition() const {
	const Transform& own = transform();
	return own.right() * m_EndBrickPosition.x + own.up() * m_EndBrickPosition.y + own.forward() * m_EndBrickPosition.z;
}

void LevelBrick::AddPaths(const PathList& paths) {
	m_Paths.insert(m_Paths.end(), paths.begin(), paths.end());
}

Vector3 LevelBrick::GetPosition(const Transform& target, const Engine::Space space) {
	return space == Engine::Space::Self ? target.localPosition() : target.position();
}

void LevelBrick::RemapReferences(const Engine::CloneMap& map) {
	for (Handle<Tarvo::Bezier::BezierPath>& path : m_Paths) {
		map.Remap(path);
	}
	for (Handle<Transform>& target : m_TransformsToFlip) {
		map.Remap(target);
	}
}
} // namespace Quennel::Programming::ProceduralGeneration

/*
 * Varies the listed objects of a brick in one of several ways: turning them, exchanging their
 * poses, switching them on and off, or mirroring them. Randomize first decides whether to act,
 * then hands over to the method for the chosen kind. The draws come from the caller's generator,
 * so their number and order are part of what a seed produces. The axis arrays use index 0 as the
 * main switch for positions and rotations, and indexes 1 to 3 for x, y and z.
 */
#include "procedural/level_builder/LevelBrickRandomizer.h"

#include "foundations/seeded_random/SeededRandomExtensions.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

#include <optional>

namespace Tarvo::LevelBuilder {
namespace {
using Engine::Handle;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

Vector3 ReadPosition(const Transform& transform, const Engine::Space space) {
	return space == Engine::Space::Self ? transform.localPosition() : transform.position();
}
Vector3 ReadAngles(const Transform& transform, const Engine::Space space) {
	return space == Engine::Space::Self ? transform.localEulerAngles() : transform.eulerAngles();
}

// The own value on the axes left unselected.
Vector3 OnAxes(const Vector3& own, const Vector3& taken, const std::array<bool, 4>& axes) {
	return {axes[1] ? taken.x : own.x, axes[2] ? taken.y : own.y, axes[3] ? taken.z : own.z};
}

// Negates the local scale on each axis whose world scale is negative.
void MakeWorldScalePositive(Transform& transform) {
	// With a parent at x scale -1 and a local x of 1, the world x is -1, so the local x becomes -1
	// and the world x comes out as 1.
	const Vector3 world = transform.lossyScale();
	Vector3 local = transform.localScale();
	local.x = world.x < 0.0f ? -local.x : local.x;
	local.y = world.y < 0.0f ? -local.y : local.y;
	local.z = world.z < 0.0f ? -local.z : local.z;
	transform.SetLocalScale(local);
}

// Reads every shuffled transform first, then writes object i from the i-th reading; gone objects are left out.
template <typename Read, typename Write>
void Exchange(const std::vector<Handle<Transform>>& objects, const std::vector<Handle<Transform>>& shuffled, Read read,
              Write write) {
	// Reading everything before writing keeps a later object from taking a value already
	// overwritten. For A, B, C at 1, 2, 3 and the shuffled order C, A, B, the results are 3, 1, 2.
	// An empty reading keeps its slot so that the indexes of both lists still match, and its taker
	// keeps its own value.
	std::vector<std::optional<Vector3>> readings;
	for (const Handle<Transform>& handle : shuffled) {
		const Transform* transform = handle.Get();
		readings.push_back(transform != nullptr ? std::optional<Vector3>(read(*transform)) : std::nullopt);
	}
	for (std::size_t i = 0; i < objects.size(); ++i) {
		if (Transform* transform = objects[i].Get(); transform != nullptr && readings[i].has_value()) {
			write(*transform, *readings[i]);
		}
	}
}
} // namespace

void LevelBrickRandomizer::SetObjectsToRandomize(std::vector<Handle<SceneObject>> objects) {
	m_ObjectsToRandomize = std::move(objects);
}

void LevelBrickRandomizer::Randomize(LehmerRandom* generator) {
	// Declared at method scope because generator may point into it until the end of the switch.
	std::optional<LehmerRandom> clockSeeded;
	// Without a caller's generator the percentage is not consulted and the randomizer acts at
	// once. With one, a single draw decides: at 30 percent a draw of 45 stops here and a draw of
	// 12 goes on. That draw is spent even when the kind is None.
	if (generator == nullptr) {
		clockSeeded.emplace();
		generator = &*clockSeeded;
	} else if (generator->Range(0.0f, 100.0f) > m_Settings.RandomizationPercentage) {
		return;
	}
	switch (m_Settings.Kind) {
	case Randomization::None: break;
	case Randomization::Rotate: SetRotate(); break;
	case Randomization::Inverse: SetInverse(*generator); break;
	case Randomization::SetActive: SetActive(*generator); break;
	case Randomization::NegativeScale: SetNegativeScale(); break;
	}
}

void LevelBrickRandomizer::SetRotate() {
	for (const Handle<SceneObject>& handle : m_ObjectsToRandomize) {
		if (SceneObject* object = handle.Get()) {
			object->transform().Rotate(m_Settings.Rotation, m_Settings.Space);
		}
	}
}

void LevelBrickRandomizer::SetInverse(LehmerRandom& generator) {
	// Leaves before the shuffle, so with both switches off no shuffle draws are taken.
	if (!m_Settings.UsePositions[0] && !m_Settings.UseRotations[0]) {
		return;
	}
	std::vector<Handle<Transform>> objects;
	for (const Handle<SceneObject>& handle : m_ObjectsToRandomize) {
		const SceneObject* object = handle.Get();
		objects.emplace_back(object != nullptr ? &object->transform() : nullptr);
	}
	// One shuffle serves positions and rotations alike, so an object takes both from the same
	// partner. It may also be paired with itself and keep its pose.
	std::vector<Handle<Transform>> shuffled = objects;
	SeededRandom::SeededRandomExtensions::Shuffle(shuffled, &generator);
	const Engine::Space space = m_Settings.Space;
	if (m_Settings.UsePositions[0]) {
		const std::array<bool, 4>& axes = m_Settings.UsePositions;
		Exchange(
		    objects, shuffled, [space](const Transform& t) { return ReadPosition(t, space); },
		    [space, &axes](Transform& t, const Vector3& taken) {
			    // The object's own value is read again just before writing, to fill the axes that
			    // are not selected.
			    const Vector3 value = OnAxes(ReadPosition(t, space), taken, axes);
			    space == Engine::Space::Self ? t.SetLocalPosition(value) : t.SetPosition(value);
		    });
	}
	if (m_Settings.UseRotations[0]) {
		const std::array<bool, 4>& axes = m_Settings.UseRotations;
		Exchange(
		    objects, shuffled, [space](const Transform& t) { return ReadAngles(t, space); },
		    [space, &axes](Transform& t, const Vector3& taken) {
			    const Vector3 value = OnAxes(ReadAngles(t, space), taken, axes);
			    space == Engine::Space::Self ? t.SetLocalEulerAngles(value) : t.SetEulerAngles(value);
		    });
	}
}

// The number of entries picks the rule, and missing objects count as entries. One object is
// toggled and two are handled without a draw; any other number uses one draw to pick the odd one
// out.
void LevelBrickRandomizer::SetActive(LehmerRandom& generator) {
	std::vector<SceneObject*> objects;
	for (const Handle<SceneObject>& handle : m_ObjectsToRandomize) {
		objects.push_back(handle.Get());
	}
	const auto set = [](SceneObject* object, const bool active) {
		if (object != nullptr) {
			object->SetActive(active);
		}
	};
	// A missing object counts as inactive, so paired with an active one it makes the states differ
	// and the active one is switched off.
	const auto isActive = [](const SceneObject* object) { return object != nullptr && object->activeSelf(); };
	if (objects.size() == 1) {
		set(objects[0], !isActive(objects[0]));
		return;
	}
	if (objects.size() == 2) {
		// Two equal states cannot be swapped to any effect, so the first object ends up on and the
		// second off. Differing states are exchanged.
		if (isActive(objects[0]) == isActive(objects[1])) {
			set(objects[0], false);
			set(objects[1], false);
			set(objects[0], true);
		} else {
			const bool first = isActive(objects[0]);
			const bool second = isActive(objects[1]);
			set(objects[0], !first);
			set(objects[1], !second);
		}
		return;
	}
	// All get the same state before one gets the opposite: with InverseSetActive false one object
	// of the list is shown, with true all but one are. If the picked entry is missing, no object
	// stands out.
	for (SceneObject* object : objects) {
		set(object, m_Settings.InverseSetActive);
	}
	const int picked = generator.Range(0, static_cast<int>(objects.size()));
	// The integer draw stays below its bound; only an empty list leaves the pick outside it.
	if (picked >= 0 && static_cast<std::size_t>(picked) < objects.size()) {
		set(objects[static_cast<std::size_t>(picked)], !m_Settings.InverseSetActive);
	}
}

void LevelBrickRandomizer::SetNegativeScale() {
	const std::array<bool, 4>& axes = m_Settings.UseScale;
	for (const Handle<SceneObject>& handle : m_ObjectsToRandomize) {
		SceneObject* object = handle.Get();
		if (object == nullptr) {
			continue;
		}
		Transform& own = object->transform();
		const Vector3 scale = own.localScale();
		// The sign is flipped rather than set, so running this twice with the same axes undoes the
		// mirroring.
		own.SetLocalScale({axes[1] ? -scale.x : scale.x, axes[2] ? -scale.y : scale.y, axes[3] ? -scale.z : scale.z});
		if (m_Settings.KeepPositiveWorldScale) {
			// Parents come before their children, so each child is judged with its parent already put right.
			for (Transform* below : object->GetComponentsInChildren<Transform>()) {
				if (below != &own) {
					MakeWorldScalePositive(*below);
				}
			}
		}
		MakeBoxCollidersPositive();
	}
}

// Searches below the randomizer itself, not just below the listed objects. It runs after each
// flip, and colliders whose world scale is already positive keep their scale.
void LevelBrickRandomizer::MakeBoxCollidersPositive() {
	for (const Engine::BoxCollider* collider : GetComponentsInChildren<Engine::BoxCollider>()) {
		MakeWorldScalePositive(collider->transform());
	}
}

void LevelBrickRandomizer::RemapReferences(const Engine::CloneMap& map) {
	for (Handle<SceneObject>& object : m_ObjectsToRandomize) {
		map.Remap(object);
	}
}
} // namespace Tarvo::LevelBuilder

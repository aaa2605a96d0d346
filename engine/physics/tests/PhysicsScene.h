/*
 * Gives the physics tests a listener that writes down contact callbacks and a function that builds
 * box objects. The callbacks all go through Add, so Entries holds them in the order they came,
 * which tests read with front() and back(). A test may empty Entries to count from a later moment.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <string>
#include <vector>

namespace Engine::Testing {
/// Records every contact callback its object hears, with the fixed step it came in.
class ContactLog final : public Behaviour {
public:
	struct Entry {
		// Both strings are copies, so an entry can still be read after the other object is
		// destroyed.
		std::string What;
		std::string Other;
		int Frame = 0;
	};

	[[nodiscard]] int Count(const std::string& what) const {
		int count = 0;
		for (const Entry& entry : Entries) {
			count += entry.What == what ? 1 : 0;
		}
		return count;
	}

	std::vector<Entry> Entries;
	// Filled on enter alone, so its indices do not match those of Entries, and emptying one leaves
	// the other as it is.
	std::vector<Collision> Collisions;

	void OnTriggerEnter(Collider& other) override { Add("TriggerEnter", other); }
	void OnTriggerStay(Collider& other) override { Add("TriggerStay", other); }
	void OnTriggerExit(Collider& other) override { Add("TriggerExit", other); }
	void OnCollisionEnter(const Collision& collision) override {
		Add("CollisionEnter", collision.collider());
		Collisions.push_back(collision);
	}
	void OnCollisionStay(const Collision& collision) override { Add("CollisionStay", collision.collider()); }
	void OnCollisionExit(const Collision& collision) override { Add("CollisionExit", collision.collider()); }

private:
	void Add(const std::string& what, const Collider& other) {
		Entries.push_back(Entry{what, other.name(), Time::FrameCount()});
	}
};

/// A box collider of size at position; a rigid body of mass 1 when dynamic or kinematic.
enum class BodyKind { Static, Dynamic, Kinematic };

inline BoxCollider& MakeBox(const std::string& name, const Vector3& position, const Vector3& size,
                            const BodyKind kind = BodyKind::Static, const bool trigger = false) {
	SceneObject& object = SceneObject::Create(name);
	object.transform().SetPosition(position);
	BoxCollider& box = object.AddComponent<BoxCollider>();
	box.SetSize(size);
	box.SetIsTrigger(trigger);
	// Static means no Rigidbody at all, so attachedRigidbody() has nothing to find on the box's
	// own object.
	if (kind != BodyKind::Static) {
		object.AddComponent<Rigidbody>().SetIsKinematic(kind == BodyKind::Kinematic);
	}
	return box;
}
} // namespace Engine::Testing

/*
 * Stores engine objects and drives their life cycle. Objects register in slots addressed by index
 * and generation, which is how handles notice that a target is gone. Scene objects, components and
 * behaviours also sit in creation-order lists; destruction leaves nulls there, so loops by index
 * survive it, and EndFrame closes the gaps. User callbacks can create, destroy or switch objects
 * at nearly every step, so flags are set before a callback runs and handles are checked after it.
 */
#include "World.h"

#include "RoutineScheduler.h"
#include "SceneState.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine::Detail {
namespace {
bool s_WorldGone = false;
// Never reset, not even with the engine: a cache stamped before a reset must not match afterwards.
std::uint64_t s_HierarchyVersion = 1;
} // namespace

void BumpHierarchyVersion() {
	++s_HierarchyVersion;
}

World& World::Get() {
	static World world;
	return world;
}

World::~World() {
	// Exit: free without callbacks, the other areas may be gone already.
	m_Graveyard.clear();
	m_Objects.clear();
	// Set after the clears: objects freed above still release their slots, while those that
	// outlive the world must not touch it.
	s_WorldGone = true;
}

// Slot 0 is a placeholder from construction and is never handed out. A reused slot keeps the
// generation Release moved on: after slot 5 is released at generation 1, its next object gets (5,
// 2), and an old handle (5, 1) resolves to null.
void World::Register(Object& object) {
	std::uint32_t slot = 0;
	if (m_FreeSlots.empty()) {
		slot = static_cast<std::uint32_t>(m_Slots.size());
		m_Slots.push_back(Slot{});
	} else {
		slot = m_FreeSlots.back();
		m_FreeSlots.pop_back();
	}
	m_Slots[slot].Pointer = &object;
	BumpHierarchyVersion();
	object.m_Slot = slot;
	object.m_Generation = m_Slots[slot].Generation;
	object.m_InstanceId = m_NextInstanceId++;
}

void World::Release(Object& object) {
	// Destruction releases an object early and its destructor calls this again when the memory is
	// freed. By then the slot may belong to another object, so the second call must do nothing.
	if (Resolve(object.m_Slot, object.m_Generation) != &object) {
		return;
	}
	Slot& slot = m_Slots[object.m_Slot];
	slot.Pointer = nullptr;
	BumpHierarchyVersion();
	// Generation 0 never comes back, so a zeroed handle can never match a live slot.
	if (++slot.Generation == 0) {
		slot.Generation = 1;
	}
	m_FreeSlots.push_back(object.m_Slot);
}

Object* World::Resolve(const std::uint32_t slot, const std::uint32_t generation) const {
	if (slot == 0 || slot >= m_Slots.size() || m_Slots[slot].Generation != generation) {
		return nullptr;
	}
	return m_Slots[slot].Pointer;
}

SceneObject& World::CreateSceneObject(std::string name) {
	SceneObject* staging = m_StagingDepth > 0 ? &Staging() : nullptr;
	std::unique_ptr<SceneObject> owned = std::make_unique<SceneObject>(std::move(name), WorldKey{});
	SceneObject& object = *owned;
	object.m_WorldIndex = m_Objects.size();
	object.m_SceneHandle = ActiveSceneHandle();
	m_Objects.push_back(std::move(owned));
	// The Transform must be the first component attached: the next line takes the front entry and
	// casts it without a check.
	object.AttachComponent(std::make_unique<Transform>());
	object.m_Transform = static_cast<Transform*>(object.m_Components.front().get());
	if (staging != nullptr) {
		// While staging, the new object takes over the staging object's scene and active state.
		// Passing false keeps its local values untouched.
		object.m_Transform->SetParent(&staging->transform(), false);
	}
	return object;
}

void World::OnComponentAttached(Component& component) {
	component.m_WorldIndex = m_Components.size();
	m_Components.push_back(&component);
	BumpHierarchyVersion();
	Behaviour* behaviour = dynamic_cast<Behaviour*>(&component);
	if (behaviour == nullptr) {
		return;
	}
	behaviour->m_BehaviourIndex = m_Behaviours.size();
	m_Behaviours.push_back(behaviour);
	// On an inactive object Awake waits until UpdateActiveState finds the object active.
	if (component.sceneObject().activeInHierarchy()) {
		ActivateBehaviour(*behaviour);
	}
}

// The replacement inherits the list position, so creation order holds. Release makes handles to
// the retired component null and bumps the hierarchy version.
void World::ReplaceComponent(Component& retired, Component& replacement) {
	replacement.m_WorldIndex = retired.m_WorldIndex;
	m_Components[retired.m_WorldIndex] = &replacement;
	Release(retired);
}

// Awake runs once, even for a disabled behaviour; OnEnable runs on each change to being enabled on
// an active object.
void World::ActivateBehaviour(Behaviour& behaviour) {
	const Handle<Behaviour> alive(behaviour);
	if (!behaviour.m_Awoken) {
		// Set before the call, so a nested activation from within Awake cannot run it twice.
		behaviour.m_Awoken = true;
		RunGuardedFor([&] { return GuardedOrigin("[Behaviour] Awake of", alive); },
		              [&behaviour] { behaviour.Awake(); });
		if (!alive) {
			return;
		}
	}
	// Checked afresh, since Awake may have disabled the behaviour, deactivated its object, or
	// already caused OnEnable through a nested call.
	if (behaviour.m_Enabled && !behaviour.m_EnabledInWorld && behaviour.sceneObject().activeInHierarchy()) {
		behaviour.m_EnabledInWorld = true;
		RunGuardedFor([&] { return GuardedOrigin("[Behaviour] OnEnable of", alive); },
		              [&behaviour] { behaviour.OnEnable(); });
	}
}

void World::DeactivateBehaviour(Behaviour& behaviour) {
	const Handle<Behaviour> alive(behaviour);
	if (behaviour.m_EnabledInWorld) {
		behaviour.m_EnabledInWorld = false;
		RunGuardedFor([&] { return GuardedOrigin("[Behaviour] OnDisable of", alive); },
		              [&behaviour] { behaviour.OnDisable(); });
	}
	// OnDisable may have destroyed the behaviour, in which case Unregister has already stopped its
	// routines.
	if (alive) {
		RoutineScheduler::Get().StopAll(behaviour);
	}
}

void World::MarkActiveState(SceneObject& object, std::vector<Handle<SceneObject>>& changed) {
	const Transform* parent = object.m_Transform != nullptr ? object.m_Transform->parent() : nullptr;
	const bool active = object.m_ActiveSelf && (parent == nullptr || parent->sceneObject().m_ActiveInHierarchy);
	// A child's state depends only on its own flag and its parent's state, so an unchanged object
	// means an unchanged subtree. When a parent wakes, a child with m_ActiveSelf false stays
	// inactive and the walk ends there.
	if (active == object.m_ActiveInHierarchy) {
		return;
	}
	object.m_ActiveInHierarchy = active;
	BumpHierarchyVersion();
	changed.emplace_back(&object);
	for (Transform* child : object.m_Transform->m_Children) {
		MarkActiveState(child->sceneObject(), changed);
	}
}

void World::UpdateActiveState(SceneObject& object) {
	// The whole subtree changes state first, then its behaviours hear of it parent first: a component waking finds
	// its children as active as itself.
	std::vector<Handle<SceneObject>> changed;
	MarkActiveState(object, changed);
	if (changed.empty()) {
		return;
	}
	const bool active = object.m_ActiveInHierarchy;
	for (const Handle<SceneObject>& handle : changed) {
		SceneObject* const changedObject = handle.Get();
		// A callback may have flipped it again; that nested update has done the rest.
		if (changedObject == nullptr || changedObject->m_ActiveInHierarchy != active) {
			continue;
		}
		// Collected as handles first, because callbacks may add or remove components and so change
		// m_Components during the loop.
		std::vector<Handle<Behaviour>> behaviours;
		for (const std::unique_ptr<Component>& component : changedObject->m_Components) {
			if (Behaviour* behaviour = dynamic_cast<Behaviour*>(component.get())) {
				behaviours.emplace_back(behaviour);
			}
		}
		for (const Handle<Behaviour>& behaviourHandle : behaviours) {
			Behaviour* behaviour = behaviourHandle.Get();
			if (behaviour == nullptr) {
				continue;
			}
			// The previous callback may have destroyed the object or flipped its state; the
			// remaining behaviours were then dealt with by that nested change.
			if (!handle || changedObject->m_ActiveInHierarchy != active) {
				break;
			}
			active ? ActivateBehaviour(*behaviour) : DeactivateBehaviour(*behaviour);
		}
	}
}

void World::SetBehaviourEnabled(Behaviour& behaviour, const bool enabled) {
	if (behaviour.m_Enabled == enabled) {
		return;
	}
	behaviour.m_Enabled = enabled;
	// On an inactive object only the flag changes; ActivateBehaviour reads it once the object
	// becomes active.
	if (!behaviour.sceneObject().activeInHierarchy()) {
		return;
	}
	if (enabled) {
		ActivateBehaviour(behaviour);
	} else if (behaviour.m_EnabledInWorld) {
		// Disabling does not stop the behaviour's routines here, unlike deactivating its object,
		// which goes through DeactivateBehaviour.
		behaviour.m_EnabledInWorld = false;
		RunGuarded("[Behaviour] OnDisable:", [&behaviour] { behaviour.OnDisable(); });
	}
}

void World::SetSceneRecursive(SceneObject& object, const int sceneHandle) {
	if (object.m_SceneHandle != sceneHandle) {
		BumpHierarchyVersion();
	}
	object.m_SceneHandle = sceneHandle;
	for (Transform* child : object.m_Transform->m_Children) {
		SetSceneRecursive(child->sceneObject(), sceneHandle);
	}
}

bool World::IsFindable(const SceneObject& object, const bool includeInactive) {
	return !object.m_Destroying && object.m_SceneHandle != STAGING_SCENE &&
	       (includeInactive || object.m_ActiveInHierarchy);
}

// Entries can be null between a destruction and EndFrame. The result holds raw pointers, so a
// caller that triggers callbacks should wrap them in handles first, as DestroyScene does.
std::vector<SceneObject*> World::RootsOf(const int sceneHandle) const {
	std::vector<SceneObject*> roots;
	for (const std::unique_ptr<SceneObject>& object : m_Objects) {
		if (object != nullptr && !object->m_Destroying && object->m_SceneHandle == sceneHandle &&
		    object->m_Transform->parent() == nullptr) {
			roots.push_back(object.get());
		}
	}
	return roots;
}

template <typename Call> void World::RunPhase(const std::string_view phase, Call call) {
	// By index: behaviours added meanwhile join at the end, destroyed ones leave a null until the end of the frame.
	for (std::size_t i = 0; i < m_Behaviours.size(); ++i) {
		Behaviour* behaviour = m_Behaviours[i];
		// A behaviour gets no phase calls until RunStart has reached it, so one created during
		// Update waits for its Start.
		if (behaviour != nullptr && behaviour->m_Started && behaviour->m_EnabledInWorld) {
			RunGuardedFor(
			    [&] {
				    // Reads the list entry again instead of using behaviour: if the call destroyed
				    // its own behaviour, the entry is now null.
				    return GuardedOrigin(std::string("[Behaviour] ") + std::string(phase) + " of",
				                         Handle<Behaviour>(m_Behaviours[i]));
			    },
			    [&] { call(*behaviour); });
		}
	}
}

void World::RunStart() {
	for (std::size_t i = 0; i < m_Behaviours.size(); ++i) {
		Behaviour* behaviour = m_Behaviours[i];
		if (behaviour != nullptr && !behaviour->m_Started && behaviour->m_EnabledInWorld) {
			// Set first, so a Start that fails is not repeated on the next pass.
			behaviour->m_Started = true;
			RunGuardedFor([&] { return GuardedOrigin("[Behaviour] Start of", Handle<Behaviour>(m_Behaviours[i])); },
			              [behaviour] { behaviour->Start(); });
		}
	}
}

void World::RunFixedUpdate() {
	RunPhase("FixedUpdate", [](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}
void World::RunUpdate() {
	RunPhase("Update", [](Behaviour& behaviour) { behaviour.Update(); });
}
void World::RunLateUpdate() {
	RunPhase("LateUpdate", [](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

// Works on a snapshot, unlike RunPhase: behaviours that wake during the message do not receive it.
// Disabled ones do, as long as they have awoken.
void World::ForEachAwakeBehaviour(const std::function<void(Behaviour&)>& message) {
	std::vector<Handle<Behaviour>> awake;
	for (Behaviour* behaviour : m_Behaviours) {
		if (behaviour != nullptr && behaviour->m_Awoken) {
			awake.emplace_back(behaviour);
		}
	}
	for (const Handle<Behaviour>& handle : awake) {
		if (Behaviour* behaviour = handle.Get()) {
			RunGuardedFor([&] { return GuardedOrigin("[Behaviour] message to", handle); },
			              [&] { message(*behaviour); });
		}
	}
}

void World::EndFrame() {
	// Most frames destroy nothing: the lists are then already compact.
	if (!m_HasHoles) {
		return;
	}
	m_HasHoles = false;
	// Erasing keeps creation order. The stored indices must be rewritten, because Unregister and
	// DestroySceneObject use them to find an object's entry.
	const auto compact = [](auto& list) {
		std::erase(list, nullptr);
		for (std::size_t i = 0; i < list.size(); ++i) {
			list[i]->m_WorldIndex = i;
		}
	};
	compact(m_Components);
	compact(m_Objects);
	std::erase(m_Behaviours, nullptr);
	for (std::size_t i = 0; i < m_Behaviours.size(); ++i) {
		m_Behaviours[i]->m_BehaviourIndex = i;
	}
	// Frees the buried objects; their slots were released at destruction, so the Release in
	// ~Object finds nothing to do.
	m_Graveyard.clear();
}

void World::Reset() {
	// Callbacks of destroyed objects may create more; a few rounds settle any sane scene.
	for (int round = 0; round < 8 && !m_Objects.empty(); ++round) {
		std::vector<Handle<SceneObject>> roots;
		for (const std::unique_ptr<SceneObject>& object : m_Objects) {
			if (object != nullptr && object->m_Transform->parent() == nullptr) {
				roots.emplace_back(object.get());
			}
		}
		for (const Handle<SceneObject>& root : roots) {
			if (SceneObject* object = root.Get()) {
				DestroyNow(*object);
			}
		}
		// Destroyed objects leave null entries, so without this compaction m_Objects would never
		// become empty and all eight rounds would run.
		EndFrame();
	}
	// Slots, generations and the instance id counter are kept, so handles from before the reset do
	// not match objects created after it.
	m_Deferred.clear();
	m_Staging = nullptr;
	m_StagingDepth = 0;
	m_StagingMarks.clear();
	m_UncopyableWarned.clear();
}
} // namespace Engine::Detail

namespace Engine {
Object* Detail::ResolveObject(const std::uint32_t slot, const std::uint32_t generation) {
	return World::Get().Resolve(slot, generation);
}

std::uint64_t Detail::HierarchyVersion() {
	return s_HierarchyVersion;
}

// The list may contain nulls until the next EndFrame, so callers must check entries.
const std::vector<Component*>& Detail::ComponentsInCreationOrder() {
	return World::Get().Components();
}

bool Detail::IsFindable(const Component& component, const bool includeInactive) {
	return World::IsFindable(component.sceneObject(), includeInactive);
}

Object::Object() {
	Detail::World::Get().Register(*this);
}

// Copies the name only; the copy registers for a slot, generation and instance id of its own.
Object::Object(const Object& other) : m_Name(other.m_Name) {
	Detail::World::Get().Register(*this);
}

Object::~Object() {
	if (!Detail::s_WorldGone) {
		Detail::World::Get().Release(*this);
	}
}
} // namespace Engine

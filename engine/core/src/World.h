#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

namespace Engine::Detail {
/// The scene handle of objects under construction by Instantiate (never a loaded scene).
constexpr int STAGING_SCENE = -1;

/// Moves the hierarchy version on; see HierarchyVersion.
void BumpHierarchyVersion();

/// Storage of every engine object: handle slots, scene objects in creation order, the per-phase behaviour list,
/// deferred destruction and the life-cycle calls.
class World {
public:
	static World& Get();
	World() = default;
	~World();
	World(const World&) = delete;
	World& operator=(const World&) = delete;

	void Register(Object& object);
	void Release(Object& object);
	[[nodiscard]] Object* Resolve(std::uint32_t slot, std::uint32_t generation) const;

	SceneObject& CreateSceneObject(std::string name);
	void OnComponentAttached(Component& component);
	/// Puts replacement in retired's place in the component list and retires the old one.
	void ReplaceComponent(Component& retired, Component& replacement);
	/// Keeps a destroyed object's memory until the end of the frame: its own callback may still be on the stack.
	void Bury(std::unique_ptr<Object> object);
	/// Recomputes activeInHierarchy for object and its subtree, running the activation callbacks.
	void UpdateActiveState(SceneObject& object);
	/// Sets activeInHierarchy anew in object's subtree, appending each object that changed (parents first).
	void MarkActiveState(SceneObject& object, std::vector<Handle<SceneObject>>& changed);
	void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);
	static void SetSceneRecursive(SceneObject& object, int sceneHandle);

	void DestroyLater(Object& object, float delay);
	void DestroyNow(Object& object);
	void DestroyScene(int sceneHandle);
	[[nodiscard]] static bool IsFindable(const SceneObject& object, bool includeInactive);
	[[nodiscard]] std::vector<SceneObject*> RootsOf(int sceneHandle) const;
	[[nodiscard]] const std::vector<Component*>& Components() const { return m_Components; }

	void RunStart();
	void RunFixedUpdate();
	void RunUpdate();
	void RunLateUpdate();
	/// Calls message on every awake behaviour, in creation order; behaviours destroyed meanwhile are skipped.
	void ForEachAwakeBehaviour(const std::function<void(Behaviour&)>& message);
	/// Destroys what is due; with afterPassOnly just what render and end-of-frame work asked for.
	void ProcessDeferredDestroys(bool afterPassOnly = false);
	/// Drops the slots of destroyed objects from the lists and frees their memory; only between frames.
	void EndFrame();
	void Reset();

	void BeginStaging();
	/// Places the object built while staging under parent (a root of the active scene when null), which runs its
	/// activation; other roots left in staging become roots of the active scene.
	void EndStaging(SceneObject& product, Transform* parent);
	/// Ends a staging whose build failed: what it built so far is destroyed, unseen.
	void AbandonStaging();
	/// Copies original under copyParent (the staging object when null); copies collects the new components in order.
	SceneObject& CopyTree(const SceneObject& original, Transform* copyParent, CloneMap& map,
	                      std::vector<Handle<Component>>& copies);
	static void AddCopy(CloneMap& map, const Object& original, Object& copy);

private:
	struct Slot {
		Object* Pointer = nullptr;
		std::uint32_t Generation = 1;
	};
	struct DeferredDestroy {
		Handle<Object> Target;
		double Time = 0.0;
		// Asked for by render or end-of-frame work, after this frame's pass: goes before the next frame's work.
		bool AfterPass = false;
	};

	void ActivateBehaviour(Behaviour& behaviour);
	void DeactivateBehaviour(Behaviour& behaviour);
	void DestroySceneObject(SceneObject& object);
	void DestroyComponent(Component& component);
	void DisableAndDestroyBehaviours(const std::vector<Handle<Behaviour>>& behaviours);
	void Unregister(Component& component);
	SceneObject& Staging();
	template <typename Call> void RunPhase(std::string_view phase, Call call);

	std::vector<Slot> m_Slots{Slot{}};
	std::vector<std::uint32_t> m_FreeSlots;
	int m_NextInstanceId = 1;
	std::vector<std::unique_ptr<SceneObject>> m_Objects;
	std::vector<Component*> m_Components;
	std::vector<Behaviour*> m_Behaviours;
	std::vector<DeferredDestroy> m_Deferred;
	std::vector<std::unique_ptr<Object>> m_Graveyard;
	// Whether a destruction since the last end of frame left empty slots in the lists.
	bool m_HasHoles = false;
	Handle<SceneObject> m_Staging;
	int m_StagingDepth = 0;
	// The first instance id of each staging still open, innermost last.
	std::vector<int> m_StagingMarks;
	std::unordered_set<std::type_index> m_UncopyableWarned;
};
} // namespace Engine::Detail

/*
 * Registers scene builders by name and turns load requests into loaded scenes. A synchronous load
 * asked for during a frame is queued, as is an asynchronous one at any time; AdvanceSceneLoads
 * works through both queues, and SceneLoader::Activate unloads, records, builds and announces. One
 * shared SceneState holds the registrations, the loaded records, the active handle and the queues,
 * and a Scene value carries a handle that its methods look up there on each call.
 */
#include "engine/core/SceneManager.h"

#include "SceneState.h"
#include "World.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <deque>

namespace Engine {
namespace Detail {
// Shared by the Operations queue and the caller's AsyncOperation, so its outcome can still be read
// after the load leaves the queue.
struct SceneLoadState {
	int BuildIndex = -1;
	LoadSceneMode Mode = LoadSceneMode::Single;
	int RequestFrame = 0;
	float Progress = 0.0f;
	bool AllowActivation = true;
	bool Done = false;
};

namespace {
struct SceneRecord {
	int Handle = 0;
	std::string Name;
	int BuildIndex = -1;
};

// Its position in Registrations is the build index, so entries are replaced in place and not
// reordered.
struct Registration {
	std::string Name;
	std::function<void()> Builder;
};

struct PendingLoad {
	int BuildIndex = -1;
	LoadSceneMode Mode = LoadSceneMode::Single;
};

// Handles count up from 1, so 0 can mean that there is no such scene, as KeptHandle does until the
// kept scene is first needed. A handle is not reused before ResetScenes, so one held for an
// unloaded scene matches no later one.
struct SceneState {
	std::vector<Registration> Registrations;
	std::vector<SceneRecord> Loaded;
	int ActiveHandle = 0;
	int KeptHandle = 0;
	int NextHandle = 1;
	std::vector<PendingLoad> Pending;
	std::deque<std::shared_ptr<SceneLoadState>> Operations;
};

const std::string NO_NAME;
constexpr const char* KEPT_SCENE_NAME = "KeepAcrossSceneLoads";

SceneRecord& AddRecord(SceneState& state, std::string name, const int buildIndex) {
	state.Loaded.push_back({state.NextHandle++, std::move(name), buildIndex});
	return state.Loaded.back();
}

SceneState& State() {
	static SceneState state = [] {
		SceneState initial;
		// Filled through a local: calling State() here would re-enter the initialisation of this
		// same static.
		initial.ActiveHandle = AddRecord(initial, "Untitled", -1).Handle;
		return initial;
	}();
	return state;
}

const SceneRecord* FindRecord(const int handle) {
	const std::vector<SceneRecord>& loaded = State().Loaded;
	const auto found = std::find_if(loaded.begin(), loaded.end(),
	                                [handle](const SceneRecord& record) { return record.Handle == handle; });
	return found != loaded.end() ? &*found : nullptr;
}

int FindBuildIndex(const std::string_view name) {
	const std::vector<Registration>& registrations = State().Registrations;
	const auto found = std::find_if(registrations.begin(), registrations.end(),
	                                [name](const Registration& registration) { return registration.Name == name; });
	return found != registrations.end() ? static_cast<int>(found - registrations.begin()) : -1;
}

bool IsRegistered(const int buildIndex) {
	return buildIndex >= 0 && buildIndex < static_cast<int>(State().Registrations.size());
}

void LogUnknown(const std::string& what) {
	Log::Write(LogType::Error, "[SceneManager] No scene " + what + " is registered");
}
} // namespace

class SceneLoader {
public:
	static void Activate(const int buildIndex, const LoadSceneMode mode) {
		SceneState& state = State();
		if (mode == LoadSceneMode::Single) {
			// Handles are gathered first, so that nothing set off by DestroyScene can upset the
			// walk over Loaded. With handles 1, 2 and 3 loaded and 2 the kept one, 1 and 3 go; a
			// record added meanwhile is not in the list and stays.
			std::vector<int> unloading;
			for (const SceneRecord& record : state.Loaded) {
				if (record.Handle != state.KeptHandle) {
					unloading.push_back(record.Handle);
				}
			}
			for (const int handle : unloading) {
				World::Get().DestroyScene(handle);
			}
			std::erase_if(state.Loaded, [&unloading](const SceneRecord& record) {
				return std::find(unloading.begin(), unloading.end(), record.Handle) != unloading.end();
			});
		}
		// A copy: the builder may register scenes.
		const Registration registration = state.Registrations[static_cast<std::size_t>(buildIndex)];
		// Recorded and made active before the builder runs, so that the root objects it creates
		// join the new scene.
		const int handle = AddRecord(state, registration.Name, buildIndex).Handle;
		state.ActiveHandle = handle;
		if (registration.Builder) {
			RunGuarded("[SceneManager] Building scene \"" + registration.Name + "\":", registration.Builder);
		}
		// Raised after the builder, so handlers find the scene's objects in place; a registration
		// without a builder raises it too.
		SceneManager::RaiseSceneLoaded(Scene{handle}, mode);
	}
};

int ActiveSceneHandle() {
	return State().ActiveHandle;
}

int KeptSceneHandle() {
	SceneState& state = State();
	if (state.KeptHandle == 0) {
		state.KeptHandle = AddRecord(state, KEPT_SCENE_NAME, -1).Handle;
	}
	return state.KeptHandle;
}

void AdvanceSceneLoads() {
	SceneState& state = State();
	std::vector<PendingLoad> pending;
	// Swapped out, so a load queued by a builder or handler during this loop waits for the next
	// call.
	pending.swap(state.Pending);
	for (const PendingLoad& load : pending) {
		SceneLoader::Activate(load.BuildIndex, load.Mode);
	}
	// One operation at a time, in request order: one held back holds back those after it.
	if (state.Operations.empty()) {
		return;
	}
	const std::shared_ptr<SceneLoadState> operation = state.Operations.front();
	// Requested in frame 10, the operation at the head of the queue stays at 0 until a call in
	// frame 11 or later sets 0.9; the call after that activates it, unless AllowActivation holds
	// it there.
	if (operation->Progress < 0.9f) {
		if (Time::FrameCount() > operation->RequestFrame) {
			operation->Progress = 0.9f;
		}
	} else if (operation->AllowActivation) {
		// Removed before activation, so nothing the builder does can find it at the head of the
		// queue again; Done is set once the scene is built.
		state.Operations.pop_front();
		SceneLoader::Activate(operation->BuildIndex, operation->Mode);
		operation->Progress = 1.0f;
		operation->Done = true;
	}
}

void ResetScenes() {
	SceneState& state = State();
	// Registrations and queued loads go too. The untitled scene must be added by hand, because
	// State() runs its initialiser only once.
	state = SceneState{};
	state.ActiveHandle = AddRecord(state, "Untitled", -1).Handle;
}
} // namespace Detail

void SceneManager::RegisterScene(std::string name, std::function<void()> builder) {
	std::vector<Detail::Registration>& registrations = Detail::State().Registrations;
	// Registering a known name replaces just its builder, so build indices already handed out keep
	// their meaning.
	const int existing = Detail::FindBuildIndex(name);
	if (existing >= 0) {
		registrations[static_cast<std::size_t>(existing)].Builder = std::move(builder);
	} else {
		registrations.push_back({std::move(name), std::move(builder)});
	}
}

void SceneManager::RaiseSceneLoaded(const Scene scene, const LoadSceneMode mode) {
	sceneLoaded.RaiseGuarded("[SceneManager] sceneLoaded handler:", scene, mode);
}

std::vector<std::string> SceneManager::RegisteredSceneNames() {
	std::vector<std::string> names;
	for (const Detail::Registration& registration : Detail::State().Registrations) {
		names.push_back(registration.Name);
	}
	return names;
}

int SceneManager::sceneCountInBuildSettings() {
	return static_cast<int>(Detail::State().Registrations.size());
}

void SceneManager::LoadScene(const std::string_view name, const LoadSceneMode mode) {
	const int buildIndex = Detail::FindBuildIndex(name);
	if (buildIndex < 0) {
		Detail::LogUnknown("named \"" + std::string(name) + "\"");
		return;
	}
	LoadScene(buildIndex, mode);
}

void SceneManager::LoadScene(const int buildIndex, const LoadSceneMode mode) {
	if (!Detail::IsRegistered(buildIndex)) {
		Detail::LogUnknown("with build index " + std::to_string(buildIndex));
		return;
	}
	// Inside a frame the caller may belong to the scene being unloaded: wait for the next frame.
	if (FrameLoop::IsInFrame()) {
		Detail::State().Pending.push_back({buildIndex, mode});
	} else {
		Detail::SceneLoader::Activate(buildIndex, mode);
	}
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string_view name, const LoadSceneMode mode) {
	const int buildIndex = Detail::FindBuildIndex(name);
	if (buildIndex < 0) {
		Detail::LogUnknown("named \"" + std::string(name) + "\"");
		std::shared_ptr<Detail::SceneLoadState> failed = std::make_shared<Detail::SceneLoadState>();
		// An unknown scene yields an operation that is already done, so a caller polling isDone
		// does not wait forever.
		failed->Done = true;
		failed->Progress = 1.0f;
		return AsyncOperation(std::move(failed));
	}
	return LoadSceneAsync(buildIndex, mode);
}

AsyncOperation SceneManager::LoadSceneAsync(const int buildIndex, const LoadSceneMode mode) {
	std::shared_ptr<Detail::SceneLoadState> operation = std::make_shared<Detail::SceneLoadState>();
	if (!Detail::IsRegistered(buildIndex)) {
		Detail::LogUnknown("with build index " + std::to_string(buildIndex));
		operation->Done = true;
		operation->Progress = 1.0f;
		return AsyncOperation(std::move(operation));
	}
	operation->BuildIndex = buildIndex;
	operation->Mode = mode;
	operation->RequestFrame = Time::FrameCount();
	Detail::State().Operations.push_back(operation);
	return AsyncOperation(std::move(operation));
}

Scene SceneManager::GetActiveScene() {
	return Scene{Detail::State().ActiveHandle};
}

bool SceneManager::SetActiveScene(const Scene scene) {
	const Detail::SceneRecord* record = Detail::FindRecord(scene.handle);
	// The kept scene is refused: as the active one it would take in new root objects, which a
	// Single load then would not unload.
	if (record == nullptr || record->Handle == Detail::State().KeptHandle) {
		return false;
	}
	Detail::State().ActiveHandle = record->Handle;
	return true;
}

int SceneManager::sceneCount() {
	const Detail::SceneState& state = Detail::State();
	return static_cast<int>(state.Loaded.size()) - (state.KeptHandle != 0 ? 1 : 0);
}

Scene SceneManager::GetSceneAt(const int index) {
	int seen = 0;
	for (const Detail::SceneRecord& record : Detail::State().Loaded) {
		// The kept scene does not advance the count: with handles 1, 2 and 3 loaded and 2 kept,
		// index 1 gives 3. An index out of range gives a default Scene.
		if (record.Handle != Detail::State().KeptHandle && seen++ == index) {
			return Scene{record.Handle};
		}
	}
	return Scene{};
}

Scene SceneManager::GetSceneByName(const std::string_view name) {
	for (const Detail::SceneRecord& record : Detail::State().Loaded) {
		if (record.Name == name && record.Handle != Detail::State().KeptHandle) {
			return Scene{record.Handle};
		}
	}
	return Scene{};
}

bool Scene::IsValid() const {
	return Detail::FindRecord(handle) != nullptr;
}
bool Scene::isLoaded() const {
	return IsValid();
}

const std::string& Scene::name() const {
	const Detail::SceneRecord* record = Detail::FindRecord(handle);
	return record != nullptr ? record->Name : Detail::NO_NAME;
}

int Scene::buildIndex() const {
	const Detail::SceneRecord* record = Detail::FindRecord(handle);
	return record != nullptr ? record->BuildIndex : -1;
}

std::vector<SceneObject*> Scene::GetRootSceneObjects() const {
	return IsValid() ? Detail::World::Get().RootsOf(handle) : std::vector<SceneObject*>{};
}

float AsyncOperation::progress() const {
	return m_State != nullptr ? m_State->Progress : 0.0f;
}
bool AsyncOperation::isDone() const {
	return m_State != nullptr && m_State->Done;
}
bool AsyncOperation::allowSceneActivation() const {
	return m_State != nullptr && m_State->AllowActivation;
}
void AsyncOperation::SetAllowSceneActivation(const bool allow) {
	if (m_State != nullptr) {
		m_State->AllowActivation = allow;
	}
}

// Accepts a scene object, or a component, which stands for its owner; null or any other object is
// ignored. A child is refused with a warning and keeps its scene.
void Object::KeepAcrossSceneLoads(Object* object) {
	SceneObject* target = dynamic_cast<SceneObject*>(object);
	if (const Component* component = dynamic_cast<Component*>(object)) {
		target = &component->sceneObject();
	}
	if (target == nullptr) {
		return;
	}
	if (target->transform().parent() != nullptr) {
		Log::Write(LogType::Warning,
		           "[Object] KeepAcrossSceneLoads only works for root objects: \"" + target->name() + "\"");
		return;
	}
	Detail::World::SetSceneRecursive(*target, Detail::KeptSceneHandle());
}
} // namespace Engine

/*
 * Runs the single toolkit manager: it claims the instance, survives scene loads, starts the
 * initialisation routines and tracks the components that report loading progress.
 */
#include "mobile_services/toolkit_manager/MobileToolkitManager.h"

#include "engine/core/Object.h"
#include "foundations/core/Debug.h"

namespace Tarvo::MobileToolkit {
IInstantiablePlatform* InstantiatedPlatform::Get() const {
	// A plain adapter is owned here, whereas a component is held by handle and gives null once
	// destroyed.
	if (m_Plain != nullptr) {
		return m_Plain.get();
	}
	return dynamic_cast<IInstantiablePlatform*>(m_Component.Get());
}

void MobileToolkitManager::Awake() {
	// A second manager destroys its own object and returns before SetInstance, so the first one
	// stays in place.
	if (IsCreated(false)) {
		Engine::Object::Destroy(&sceneObject());
		return;
	}
	SetInstance(this);
	Engine::Object::KeepAcrossSceneLoads(&sceneObject());
	if (m_AutoInitialize) {
		Initialize();
	}
}

void MobileToolkitManager::Initialize() {
	(void)StartRoutine(CO_PreInitialize());
	// A negative build index names no scene either.
	if (m_SceneToLoad <= 0) {
		(void)StartRoutine(CO_Initialize());
	}
}

void MobileToolkitManager::AddLoadable(Engine::Component& loadable) {
	if (dynamic_cast<ILoadable*>(&loadable) == nullptr) {
		Debug::LogErrorCat("[MobileToolkitManager] ", loadable.name(), " does not report a loading progress");
		return;
	}
	m_Loadables.emplace_back(&loadable);
}

std::vector<ILoadable*> MobileToolkitManager::Loadables() const {
	std::vector<ILoadable*> live;
	for (const Engine::Handle<Engine::Component>& loadable : m_Loadables) {
		// Components destroyed since they were added fail the cast and are skipped.
		if (ILoadable* found = dynamic_cast<ILoadable*>(loadable.Get())) {
			live.push_back(found);
		}
	}
	return live;
}
} // namespace Tarvo::MobileToolkit

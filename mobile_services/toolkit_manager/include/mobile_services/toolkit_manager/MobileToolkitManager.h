#pragma once

#include "mobile_services/toolkit_manager/ILoadable.h"
#include "mobile_services/toolkit_manager/InstantiablePlatformEntry.h"
#include "mobile_services/toolkit_manager/ProjectType.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "foundations/core/SingletonComponent.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Tarvo::MobileToolkit {
/// The one lasting object of the mobile services: every feature object of the toolkit is made its child. This holds
/// the start-up's authored settings, the project variant, the splash progress and the registry of SDK adapters. The
/// start-up's two routines call features built above this package, so the splash's manager derives from this one
/// and brings them.
class MobileToolkitManager : public Core::Singletons::SingletonComponent<MobileToolkitManager> {
public:
	using PlatformType = IInstantiablePlatform::PlatformType;

	/// Appends T to its category's list, in the order adapters register (from their static initialisers); the
	/// entry knows whether T is a component or a plain object.
	template <typename T> static void AddInstantiablePlatform(const PlatformType platformType) {
		s_InstantiablePlatforms[platformType].push_back(InstantiablePlatformEntry::Of<T>());
	}
	/// The registered adapters by category, ascending; each list in registration order. Filled once per run.
	[[nodiscard]] static const std::map<PlatformType, std::vector<InstantiablePlatformEntry>>& InstantiablePlatforms() {
		return s_InstantiablePlatforms;
	}

	/// A new object named featureName carrying one T, made a child of this manager's object; returns the component.
	template <typename T> T& AddFeature(std::string featureName) {
		Engine::SceneObject& object = Engine::SceneObject::Create(std::move(featureName));
		object.transform().SetParent(&transform());
		return object.AddComponent<T>();
	}

	/// Starts the pre-initialisation; with no scene to load (0 or less) the initialisation too, beside it. Called at
	/// creation when auto-initialise is set.
	void Initialize();

	[[nodiscard]] int32_t SceneToLoad() const { return m_SceneToLoad; }
	void SetSceneToLoad(const int32_t sceneToLoad) { m_SceneToLoad = sceneToLoad; }
	[[nodiscard]] bool ReadyToInitialize() const { return m_PreInitialized; }
	[[nodiscard]] bool Initialized() const { return m_Initialized; }
	/// In [0, 1]; may pass 1 on the last computation.
	[[nodiscard]] float LoadingProgress() const { return m_LoadingProgress; }
	[[nodiscard]] MobileToolkit::ProjectType ProjectType() const { return m_ProjectType; }
	void SetProjectType(const MobileToolkit::ProjectType projectType) { m_ProjectType = projectType; }

	// Authored settings, set by the scene that builds the splash before the manager starts.
	void SetAutoInitialize(const bool autoInitialize) { m_AutoInitialize = autoInitialize; }
	void SetEnableInternetChecks(const bool enable) { m_EnableInternetChecks = enable; }
	void SetMinSceneLoadingTime(const float seconds) { m_MinSceneLoadingTime = seconds; }
	/// A component that does not implement ILoadable is refused (logged).
	void AddLoadable(Engine::Component& loadable);

protected:
	/// A second manager destroys its own object; the first becomes the instance, is kept across scene loads and,
	/// when auto-initialise is set, starts.
	void Awake() override;
	/// The start-up's routines, run on this manager.
	virtual Engine::Routine CO_PreInitialize() = 0;
	virtual Engine::Routine CO_Initialize() = 0;

	/// The live loadables, in list order; destroyed ones are skipped.
	[[nodiscard]] std::vector<ILoadable*> Loadables() const;

	static inline std::map<PlatformType, std::vector<InstantiablePlatformEntry>> s_InstantiablePlatforms;
	bool m_AutoInitialize = true;
	bool m_EnableInternetChecks = true;
	int32_t m_SceneToLoad = 0;
	std::vector<Engine::Handle<Engine::Component>> m_Loadables;
	float m_MinSceneLoadingTime = 3.0f;
	MobileToolkit::ProjectType m_ProjectType = MobileToolkit::ProjectType::Production;
	bool m_PreInitialized = false;
	bool m_Initialized = false;
	Engine::AsyncOperation m_SceneLoadingOperation;
	float m_LoadingProgress = 0.0f;
};
} // namespace Tarvo::MobileToolkit

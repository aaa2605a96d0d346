/*
 * Tests the platform registry and the feature handling of the manager. Small adapters, one plain
 * and two built as components, register themselves through static functions and are then created
 * from the registry. A manager with empty start-up routines stands in for the real one, so the
 * feature test runs no initialisation work.
 */
#include "mobile_services/toolkit_manager/MobileToolkitManager.h"

#include "engine/core/Behaviour.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

using Tarvo::MobileToolkit::IInstantiablePlatform;
using Tarvo::MobileToolkit::InstantiatedPlatform;
using Tarvo::MobileToolkit::MobileToolkitManager;
using PlatformType = IInstantiablePlatform::PlatformType;

namespace {
// The co_return makes this a coroutine that finishes without waiting, which is all the adapters
// and the idle manager need.
Engine::Routine EndAtOnce() {
	co_return;
}

// A plain adapter and two component adapters, registered out of declaration order.
class PlainAnalytics : public IInstantiablePlatform {
public:
	Engine::Routine Instantiate(Engine::SceneObject&) override { return EndAtOnce(); }
	std::string GetName() override { return "Plain"; }
	static void Register() { MobileToolkitManager::AddInstantiablePlatform<PlainAnalytics>(PlatformType::Analytics); }
};
class ComponentAnalytics : public Engine::Behaviour, public IInstantiablePlatform {
public:
	Engine::Routine Instantiate(Engine::SceneObject&) override { return EndAtOnce(); }
	std::string GetName() override { return "Component"; }
	// Passed to the type registry as the static initialiser; the adapter enters the platform
	// registry when the initialisers are called, not when the type is registered.
	static void Register() {
		MobileToolkitManager::AddInstantiablePlatform<ComponentAnalytics>(PlatformType::Analytics);
	}
};
class Attribution : public Engine::Behaviour, public IInstantiablePlatform {
public:
	Engine::Routine Instantiate(Engine::SceneObject&) override { return EndAtOnce(); }
	std::string GetName() override { return "Attribution"; }
	static void Register() { MobileToolkitManager::AddInstantiablePlatform<Attribution>(PlatformType::Attribution); }
};

// Has no loading progress on purpose, so AddLoadable must refuse it.
class Feature : public Engine::Behaviour {};

// A manager whose start-up ends at once.
class IdleManager : public MobileToolkitManager {
protected:
	// Both routines are replaced, because Initialize can start either of them when the manager
	// wakes.
	Engine::Routine CO_PreInitialize() override { return EndAtOnce(); }
	Engine::Routine CO_Initialize() override { return EndAtOnce(); }
};
} // namespace

TEST(PlatformRegistry, FollowsRegistrationOrderAndCreatesEachKindItsOwnWay) {
	Engine::Testing::TestLoop loop;
	namespace Reflection = Engine::Reflection;
	// Attribution goes first although its category sorts last, and ComponentAnalytics goes before
	// PlainAnalytics although it is declared after it. That lets the checks tell registration
	// order from category order and declaration order.
	Reflection::TypeRegistry::Register<Attribution, IInstantiablePlatform>("Attribution", &Attribution::Register);
	Reflection::TypeRegistry::Register<ComponentAnalytics, IInstantiablePlatform>("ComponentAnalytics",
	                                                                              &ComponentAnalytics::Register);
	Reflection::TypeRegistry::Register<PlainAnalytics, IInstantiablePlatform>("PlainAnalytics",
	                                                                          &PlainAnalytics::Register);
	Reflection::TypeRegistry::CallStaticConstructorOfInheritedTypes(typeid(IInstantiablePlatform));
	// Called a second time to show that initialisers which have already run add nothing more.
	Reflection::TypeRegistry::CallStaticConstructorOfInheritedTypes(typeid(IInstantiablePlatform));

	const auto& registry = MobileToolkitManager::InstantiablePlatforms();
	// This counts categories, Analytics and Attribution; the list sizes of 2 and 1 checked below
	// are what would grow if an initialiser ran twice.
	ASSERT_EQ(registry.size(), 2u) << "each initialiser ran once";
	EXPECT_EQ(registry.begin()->first, PlatformType::Analytics) << "categories ascend";
	const auto& analytics = registry.at(PlatformType::Analytics);
	ASSERT_EQ(analytics.size(), 2u);
	EXPECT_EQ(analytics[0].Type, std::type_index(typeid(ComponentAnalytics)));
	EXPECT_EQ(analytics[1].Type, std::type_index(typeid(PlainAnalytics)));
	EXPECT_EQ(registry.at(PlatformType::Attribution).size(), 1u);

	Engine::SceneObject& componentObject = Engine::SceneObject::Create("Component");
	const InstantiatedPlatform component = analytics[0].Create(componentObject);
	// The component must be found on the scene object itself, seen through its adapter interface,
	// and not as a separate instance.
	EXPECT_EQ(component.Get(),
	          dynamic_cast<IInstantiablePlatform*>(componentObject.GetComponent<ComponentAnalytics>()));
	EXPECT_EQ(component.Get()->GetName(), "Component");
	Engine::SceneObject& plainObject = Engine::SceneObject::Create("Plain");
	// The plain adapter belongs to the returned value, so nothing is attached to the object.
	const InstantiatedPlatform plain = analytics[1].Create(plainObject);
	ASSERT_NE(plain.Get(), nullptr);
	EXPECT_EQ(plain.Get()->GetName(), "Plain");
	EXPECT_EQ(plainObject.componentCount(), 1u) << "the object keeps only its transform";

	// Destroyed at once and not at a later point of the loop, so the handle can be checked on the
	// next line; it must give null and not a stale pointer.
	Engine::Object::DestroyImmediate(&componentObject);
	EXPECT_EQ(component.Get(), nullptr);
}

TEST(ToolkitManagerFeatures, AFeatureIsAChildObjectAndLoadablesMustReportProgress) {
	Engine::Testing::TestLoop loop;
	MobileToolkitManager& manager = Engine::SceneObject::Create("Toolkit").AddComponent<IdleManager>();
	Feature& feature = manager.AddFeature<Feature>("Native");
	EXPECT_EQ(feature.sceneObject().name(), "Native");
	// The new object hangs under the manager's transform, so it belongs to the manager's part of
	// the scene.
	EXPECT_EQ(feature.transform().parent(), &manager.transform());

	Engine::Testing::LogCapture log;
	// The feature is a valid component but fails the cast to ILoadable, so it is reported under
	// its object name, Native, and not added.
	manager.AddLoadable(feature);
	EXPECT_EQ(log.Count(Engine::LogType::Error, "[MobileToolkitManager] Native does not report a loading progress"), 1);
}

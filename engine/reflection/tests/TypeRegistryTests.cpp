/*
 * Checks that a sweep over an interface runs the initialisers of its registered implementers once
 * each, in registration order. The initialisers write to s_Calls, and one of them registers a
 * further type in the middle of the sweep. Neither the registry nor s_Calls is reset, so the
 * single test is a sequence in which each step builds on the earlier ones.
 */
#include "engine/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

namespace Engine::Reflection {
namespace {
class IPlatform {
public:
	virtual ~IPlatform() = default;
};
class IOther {
public:
	virtual ~IOther() = default;
};
class AdsPlatform : public IPlatform {};
class AnalyticsPlatform : public IPlatform, public IOther {};
// Announced only from InitialiseAnalytics, so it is unknown until the first sweep reaches that
// initialiser.
class LateAdsPlatform : public AdsPlatform {};
class Unrelated : public IOther {};

std::vector<std::string> s_Calls;

void InitialiseAds() {
	s_Calls.emplace_back("ads");
}
void InitialiseAnalytics() {
	s_Calls.emplace_back("analytics");
	// Registering during the sweep must neither disturb it nor join it.
	TypeRegistry::Register<LateAdsPlatform, AdsPlatform, IPlatform>("LateAdsPlatform",
	                                                                [] { s_Calls.emplace_back("late"); });
}
void InitialiseUnrelated() {
	s_Calls.emplace_back("unrelated");
}

// As a package would: one exported function, safe to call twice.
void RegisterTestTypes() {
	TypeRegistry::Register<AdsPlatform, IPlatform>("AdsPlatform", InitialiseAds);
	TypeRegistry::Register<Unrelated, IOther>("Unrelated", InitialiseUnrelated);
	TypeRegistry::Register<AnalyticsPlatform, IPlatform, IOther>("AnalyticsPlatform", InitialiseAnalytics);
	// The interface itself is registered without an initialiser: it appears among its own
	// inherited types but adds no call to the sweep.
	TypeRegistry::Register<IPlatform>("IPlatform");
}

TEST(TypeRegistry, TheSweepRunsEachInitialiserOfTheImplementingTypesOnceInRegistrationOrder) {
	RegisterTestTypes();
	// The second round must change nothing; duplicates would show up in the lists below.
	RegisterTestTypes();
	EXPECT_EQ(TypeRegistry::GetAllInheritedTypes(typeid(IPlatform)),
	          (std::vector<std::type_index>{typeid(AdsPlatform), typeid(AnalyticsPlatform), typeid(IPlatform)}));
	// Unrelated leads because it was registered before AnalyticsPlatform, though its class is
	// declared later.
	EXPECT_EQ(TypeRegistry::GetAllInheritedTypes(typeid(IOther)),
	          (std::vector<std::type_index>{typeid(Unrelated), typeid(AnalyticsPlatform)}));
	TypeRegistry::CallStaticConstructorOfInheritedTypes(typeid(IPlatform));
	// "late" is absent: its type was registered while the sweep was already walking its list.
	EXPECT_EQ(s_Calls, (std::vector<std::string>{"ads", "analytics"}));
	// Initialisers run once; the type registered during the sweep waits for the next one.
	TypeRegistry::CallStaticConstructorOfInheritedTypes(typeid(IPlatform));
	// The second sweep finds four types, but only LateAdsPlatform still has an initialiser to run.
	EXPECT_EQ(s_Calls, (std::vector<std::string>{"ads", "analytics", "late"}));
	TypeRegistry::CallStaticConstructor(typeid(Unrelated));
	TypeRegistry::CallStaticConstructor(typeid(Unrelated));
	// int was never registered, so this does nothing.
	TypeRegistry::CallStaticConstructor(typeid(int));
	EXPECT_EQ(s_Calls.back(), "unrelated");
	// Three calls from the sweeps and one for Unrelated, whose second request added nothing.
	EXPECT_EQ(s_Calls.size(), 4u);
	EXPECT_EQ(TypeRegistry::NameOf(typeid(AnalyticsPlatform)), "AnalyticsPlatform");
	EXPECT_EQ(TypeRegistry::NameOf(typeid(int)), "");
}
} // namespace
} // namespace Engine::Reflection

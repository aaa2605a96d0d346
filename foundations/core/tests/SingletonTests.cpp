/*
 * Checks how the two component bases find, hold and replace their instance, and how the plain
 * Singleton is built on demand. Reading an instance searches the active objects only when none is
 * held, warns if there are several, and then keeps the one found until it is destroyed or
 * replaced. That held instance is static state, so the component tests run inside a fixture whose
 * TestLoop and LogCapture are new for each test.
 */
#include "foundations/core/ProtectedSingletonComponent.h"
#include "foundations/core/Singleton.h"
#include "foundations/core/SingletonComponent.h"

#include "engine/core/EngineState.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Tarvo::Testing {
class SoundDesk : public Core::Singletons::SingletonComponent<SoundDesk> {};
// Counts as a SoundDesk in the lookup, so it can serve as a duplicate of another type.
class LoudSoundDesk : public SoundDesk {};

/// Publishes a static operation of its own over the protected accessor.
class AdDesk : public Core::Singletons::ProtectedSingletonComponent<AdDesk> {
public:
	// The base keeps its accessors protected, so only members such as these can pass the instance
	// on.
	static AdDesk* Current() { return _Instance(); }
	static void Assign(AdDesk* desk) { _SetInstance(desk); }
};

/// Names itself instead of the derived C++ name.
class Renamed : public Core::Singletons::SingletonComponent<Renamed> {
public:
	static constexpr const char* TypeName = "Tarvo.Legacy.Renamed";
};

class Controls : public Core::Singletons::Singleton<Controls> {
public:
	// Counting the constructions tells an instance that was reused from one that was built again.
	Controls() { ++s_Constructions; }
	static inline int s_Constructions = 0;
};
} // namespace Tarvo::Testing

using namespace Tarvo::Testing;
using Engine::LogType;
using Engine::SceneObject;
using Engine::Testing::LogCapture;
using Engine::Testing::TestLoop;

namespace {
// The C++ name appears with dots in place of the double colons, and it is the base's name even
// when the duplicate is a LoudSoundDesk.
const std::string DUPLICATE_WARNING = "[Singleton] Something went really wrong with Tarvo.Testing.SoundDesk - there "
                                      "should never be more than 1 singleton! Reopening the scene might fix it.";

template <typename T> T& AddManager(const char* name) {
	return SceneObject::Create(name).AddComponent<T>();
}

class SingletonComponentTest : public ::testing::Test {
protected:
	// Declared before the log, so it is built first and destroyed last; the capture lives entirely
	// within the loop's lifetime.
	TestLoop m_Loop;
	LogCapture m_Log;
};
} // namespace

// A failed lookup is not remembered: the next read searches again and finds the desk added in
// between.
TEST_F(SingletonComponentTest, MissingManagerReadsNullWithoutWarningUntilOneIsAdded) {
	EXPECT_EQ(SoundDesk::Instance(), nullptr);
	EXPECT_TRUE(m_Log.Entries().empty());
	SoundDesk& desk = AddManager<SoundDesk>("desk");
	EXPECT_EQ(SoundDesk::Instance(), &desk);
	EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(SingletonComponentTest, DuplicatesWarnOnceOnTheLookupAndTheFirstStaysHeld) {
	SoundDesk& first = AddManager<SoundDesk>("first");
	AddManager<LoudSoundDesk>("second");
	EXPECT_EQ(SoundDesk::Instance(), &first);
	// The second read returns the held object without searching, which is why the warning count
	// stays at 1.
	EXPECT_EQ(SoundDesk::Instance(), &first);
	EXPECT_EQ(m_Log.Count(LogType::Warning, DUPLICATE_WARNING), 1);
	EXPECT_EQ(m_Log.Entries().size(), 1u);
}

TEST_F(SingletonComponentTest, DestroyedHeldObjectIsLookedUpAgainAndMayWarnAgain) {
	SoundDesk& first = AddManager<SoundDesk>("first");
	SoundDesk& second = AddManager<SoundDesk>("second");
	SoundDesk& third = AddManager<SoundDesk>("third");
	EXPECT_EQ(SoundDesk::Instance(), &first);
	Engine::Object::Destroy(&first.sceneObject());
	// Destroy is given a step before the next read, whereas DestroyImmediate below is followed by
	// a read at once.
	m_Loop.Step();
	EXPECT_EQ(SoundDesk::Instance(), &second);
	// The first lookup saw three desks and warned; this one sees two and warns again. Once second
	// is gone, third is alone and the count stays at 2.
	EXPECT_EQ(m_Log.Count(LogType::Warning, DUPLICATE_WARNING), 2);
	Engine::Object::DestroyImmediate(&second);
	EXPECT_EQ(SoundDesk::Instance(), &third);
	EXPECT_EQ(m_Log.Count(LogType::Warning, DUPLICATE_WARNING), 2);
}

TEST_F(SingletonComponentTest, IsCreatedTestsTheHeldInstanceAndSearchReplacesIt) {
	SoundDesk& first = AddManager<SoundDesk>("first");
	EXPECT_FALSE(SoundDesk::IsCreated(false));
	// Asked twice to show that the question itself does not look up and hold the existing desk.
	EXPECT_FALSE(SoundDesk::IsCreated(false));
	SoundDesk& second = AddManager<SoundDesk>("second");
	SoundDesk::SetInstance(&second);
	EXPECT_TRUE(SoundDesk::IsCreated(false));
	EXPECT_EQ(SoundDesk::Instance(), &second);
	// With true it searches and overwrites the held instance, so second gives way to first. Unlike
	// Instance, it does not warn about the duplicate.
	EXPECT_TRUE(SoundDesk::IsCreated(true));
	EXPECT_EQ(SoundDesk::Instance(), &first);
	EXPECT_TRUE(m_Log.Entries().empty());
	first.sceneObject().SetActive(false);
	second.sceneObject().SetActive(false);
	EXPECT_FALSE(SoundDesk::IsCreated(true));
}

TEST_F(SingletonComponentTest, InactiveObjectsAreNeverFound) {
	SceneObject& parent = SceneObject::Create("parent");
	SoundDesk& desk = AddManager<SoundDesk>("desk");
	desk.transform().SetParent(&parent.transform());
	// The desk's own flag is untouched; an inactive parent is enough to hide it from the search.
	parent.SetActive(false);
	EXPECT_EQ(SoundDesk::Instance(), nullptr);
	parent.SetActive(true);
	EXPECT_EQ(SoundDesk::Instance(), &desk);
}

TEST_F(SingletonComponentTest, ProtectedBaseBehavesTheSameBehindItsOwnAccessor) {
	EXPECT_EQ(AdDesk::Current(), nullptr);
	AdDesk& first = AddManager<AdDesk>("first");
	AdDesk& second = AddManager<AdDesk>("second");
	EXPECT_EQ(AdDesk::Current(), &first);
	EXPECT_EQ(m_Log.CountContaining(LogType::Warning, "with Tarvo.Testing.AdDesk - there should never"), 1);
	AdDesk::Assign(&second);
	EXPECT_EQ(AdDesk::Current(), &second);
	EXPECT_TRUE(AdDesk::IsCreated(true));
	EXPECT_EQ(AdDesk::Current(), &first);
}

TEST_F(SingletonComponentTest, WarningUsesADeclaredTypeNameWhenThereIsOne) {
	AddManager<Renamed>("a");
	AddManager<Renamed>("b");
	EXPECT_NE(Renamed::Instance(), nullptr);
	EXPECT_EQ(m_Log.CountContaining(LogType::Warning, "wrong with Tarvo.Legacy.Renamed - "), 1);
}

TEST(Singleton, CreatedOnFirstReadAndTheSameObjectAfterwards) {
	// Drops any instance left by an earlier test, so the count starts from a real first read.
	Engine::EngineState::Reset();
	Controls::s_Constructions = 0;
	Controls& first = Controls::Instance();
	EXPECT_EQ(Controls::s_Constructions, 1);
	EXPECT_EQ(&Controls::Instance(), &first);
	EXPECT_EQ(Controls::s_Constructions, 1);
	Engine::EngineState::Reset();
	// The read matters only for its side effect. The count is checked, not the address, because a
	// new object may land in the same memory.
	static_cast<void>(Controls::Instance());
	EXPECT_EQ(Controls::s_Constructions, 2);
}

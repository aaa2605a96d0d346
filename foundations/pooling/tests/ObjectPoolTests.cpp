/*
 * Drives pools through a test loop and checks how many copies are available, taken and alive after
 * each operation. The fixture supplies the template and builds each pool on an inactive object, so
 * its settings are in place before it wakes. A step of the loop stands for a frame, which matters
 * both for spread population and for destruction at the end of a frame. Log captures check the
 * messages that go with growth and failure.
 */
#include "foundations/pooling/ObjectPool.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvo::Pooling {
namespace {
using Engine::LogType;
using Engine::SceneObject;

class ObjectPoolTest : public ::testing::Test {
protected:
	/// A pool of the given settings, woken once they are set.
	ObjectPool& MakePool(const int initialCount, const int perFrame,
	                     const ObjectPool::ExtensionMethod method = ObjectPool::ExtensionMethod::Add) {
		SceneObject& object = SceneObject::Create("Pool");
		// On an active object the component would wake with its defaults, no template and a count
		// of 0, before the lines below could set them.
		object.SetActive(false);
		ObjectPool& pool = object.AddComponent<ObjectPool>();
		pool.m_PooledObject = m_Template;
		pool.m_InitialCount = initialCount;
		pool.m_ProgressiveInstantiationPerFrame = perFrame;
		pool.m_ExtensionMethod = method;
		object.SetActive(true);
		return pool;
	}

	// Counts child objects instead of the pool's queue, so a copy left active or parented
	// elsewhere shows up as a difference.
	int InactiveChildren(const ObjectPool& pool) const {
		int count = 0;
		for (int i = 0; i < pool.transform().childCount(); ++i) {
			count += pool.transform().GetChild(i)->sceneObject().activeSelf() ? 0 : 1;
		}
		return count;
	}

	// Members are initialised in order of declaration, so the loop exists before the template is
	// created.
	Engine::Testing::TestLoop m_Loop;
	SceneObject& m_Template = SceneObject::Create("Coin");
};

TEST_F(ObjectPoolTest, PopulatesAtOnceOrSpreadOverFrames) {
	const struct Case {
		const char* Name;
		int Count;
		int PerFrame;
		// The first entry is the count right after waking; each later one follows one more step.
		std::vector<int> AvailableByFrame;
	} cases[] = {
	    {"all at once", 5, 0, {5, 5}},
	    {"two per frame", 5, 2, {1, 3, 5, 5}},
	    {"three per frame", 10, 3, {1, 4, 7, 10}},
	    {"negative counts as its size", 5, -2, {1, 3, 5}},
	    {"minus one waits after each", 3, -1, {1, 2, 3, 3}},
	};
	// Ten copies at three per frame wait after i = 0, 3, 6 and 9, hence 1, 4, 7, 10.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		ObjectPool& pool = MakePool(c.Count, c.PerFrame);
		for (std::size_t frame = 0; frame < c.AvailableByFrame.size(); ++frame) {
			SCOPED_TRACE(frame);
			EXPECT_EQ(pool.AvailableCount(), c.AvailableByFrame[frame]);
			EXPECT_EQ(InactiveChildren(pool), c.AvailableByFrame[frame]);
			m_Loop.Step();
		}
	}
}

TEST_F(ObjectPoolTest, AnEmptyPoolGrowsByOneOrByItsInitialCountWithAWarning) {
	const struct Case {
		ObjectPool::ExtensionMethod Method;
		int InitialCount;
		int AvailableAfterTake;
	} cases[] = {{ObjectPool::ExtensionMethod::Add, 4, 0}, {ObjectPool::ExtensionMethod::Double, 4, 3}};
	for (const Case& c : cases) {
		SCOPED_TRACE(static_cast<int>(c.Method));
		// Waking with a count of 0 leaves the queue empty, and the real count is set only
		// afterwards. Double then makes four and keeps three, while Add makes one and keeps none.
		ObjectPool& pool = MakePool(0, 0, c.Method);
		pool.m_InitialCount = c.InitialCount;
		Engine::Testing::LogCapture log;
		const SceneObject* copy = pool.PoolTake();
		ASSERT_NE(copy, nullptr);
		EXPECT_TRUE(copy->activeSelf());
		EXPECT_EQ(copy->transform().parent(), &pool.transform());
		EXPECT_EQ(pool.AvailableCount(), c.AvailableAfterTake);
		EXPECT_EQ(pool.BusyCount(), 1);
		EXPECT_EQ(log.Count(LogType::Warning, "Instanciating at runtime, you might want to increase initial count"), 1);
	}
	ObjectPool& empty = MakePool(0, 0, ObjectPool::ExtensionMethod::Double);
	Engine::Testing::LogCapture log;
	EXPECT_EQ(empty.PoolTake(), nullptr);
	EXPECT_EQ(log.Count(LogType::Error, "[ObjectPool] Queue empty on Pool"), 1);
}

TEST_F(ObjectPoolTest, ClearQueuesTheLastTakenFirstAndHardClearDestroysEverything) {
	ObjectPool& pool = MakePool(3, 0);
	SceneObject* a = pool.PoolTake();
	SceneObject* b = pool.PoolTake();
	SceneObject* c = pool.PoolTake();
	pool.Clear();
	ASSERT_EQ(pool.AvailableCount(), 3);
	EXPECT_EQ(pool.Pool()[0].Get(), c);
	EXPECT_EQ(pool.Pool()[1].Get(), b);
	EXPECT_EQ(pool.Pool()[2].Get(), a);
	EXPECT_FALSE(a->activeSelf());
	// A handle can still be asked once the object is destroyed; the raw pointer cannot.
	const Engine::Handle<SceneObject> kept(a);
	pool.HardClear();
	EXPECT_EQ(pool.AvailableCount(), 0);
	m_Loop.Step();
	EXPECT_FALSE(kept);
	EXPECT_EQ(pool.transform().childCount(), 0);
}

TEST_F(ObjectPoolTest, SetPoolDataWhileFillingReplacesTheFillInsteadOfAddingASecond) {
	ObjectPool& pool = MakePool(6, 2);
	// One copy was made on waking and this step adds two, so the fill stops at three of six with
	// its routine still waiting.
	m_Loop.Step();
	ASSERT_EQ(pool.AvailableCount(), 3);
	SceneObject* taken = pool.PoolTake();
	const Engine::Handle<SceneObject> old(taken);
	SceneObject& gem = SceneObject::Create("Gem");
	pool.SetPoolData(&gem, 4, ObjectPool::ExtensionMethod::Add);
	// The new fill needs two steps (1, 3, 4); the extra ones give a leftover first routine time to
	// show itself as surplus copies.
	m_Loop.Step(5);
	EXPECT_FALSE(old);
	EXPECT_EQ(pool.AvailableCount(), 4);
	EXPECT_EQ(pool.BusyCount(), 0);
	EXPECT_EQ(pool.transform().childCount(), 4);
	for (const Engine::Handle<SceneObject>& copy : pool.Pool()) {
		EXPECT_EQ(copy.Get()->name(), "Gem");
	}
}

TEST_F(ObjectPoolTest, AStoppedParticleGoesBackToThePoolAbove) {
	// Added before the pool wakes, so that the copies made from the template carry it.
	m_Template.AddComponent<PooledParticle>();
	ObjectPool& pool = MakePool(1, 0);
	SceneObject* burst = pool.PoolTake();
	ASSERT_NE(burst, nullptr);
	ASSERT_NE(burst->GetComponent<PooledParticle>(), nullptr);
	burst->GetComponent<PooledParticle>()->OnParticleSystemStopped();
	EXPECT_EQ(pool.BusyCount(), 0);
	EXPECT_EQ(pool.AvailableCount(), 1);
	EXPECT_FALSE(burst->activeSelf());
	Engine::Testing::LogCapture log;
	// The template has no pool above it, unlike its copy, so this call takes the error path.
	m_Template.GetComponent<PooledParticle>()->OnParticleSystemStopped();
	EXPECT_EQ(log.Count(LogType::Error, "[PooledParticle] No pool above Coin"), 1);
}
} // namespace
} // namespace Tarvo::Pooling

/*
 * Exercises asynchronous resource loads, whose results are handed over by a frame step and not by
 * the end of the background read. The tests start a load, wait for the reads to finish, check that
 * nothing is visible yet, then step the loop and look at the request. They also check that
 * synchronous and asynchronous loads share one object per asset, that failures warn only on the
 * step, and that a reset drops whatever is in flight. A static counter of JSON conversions shows
 * when an asset was really built.
 */
#include "ResourcesFolder.h"

#include "engine/core/EngineState.h"
#include "engine/core/Routine.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using Engine::Json;
using Engine::LogType;
using Engine::ResourceRequest;
using Engine::Resources;

struct Speed {
	float Value = 0.0f;
	// Static, so it outlives a single test; SetUp sets it back to zero before each one.
	static inline int s_FromJsonCalls = 0;
	static void FromJson(const Json& json, Speed& speed) {
		++s_FromJsonCalls;
		speed.Value = json.GetFloat("Speed", speed.Value);
	}
};

class ResourcesAsync : public Engine::Testing::ResourcesFolder {
protected:
	void SetUp() override {
		ResourcesFolder::SetUp();
		Write("Resources/Tuning/Speed.json", R"({"Speed": 2.5})");
		Speed::s_FromJsonCalls = 0;
	}

	Engine::Testing::TestLoop m_Loop;
};

TEST_F(ResourcesAsync, CompletesOnlyWithTheNextFrameEvenWhenTheReadIsOver) {
	const ResourceRequest<Speed> request = Resources::LoadAsync<Speed>("Tuning/Speed");
	const ResourceRequest<std::string> text = Resources::LoadTextAsync("Tuning/Speed");
	// With the reads known to be over, an unfinished request can only be waiting for the frame
	// step. Without this wait the checks below could pass merely because the disk was slow.
	Resources::WaitForAsyncReadsForTests();
	EXPECT_FALSE(request.isDone());
	EXPECT_EQ(request.progress(), 0.0f);
	EXPECT_EQ(request.asset(), nullptr);
	EXPECT_FALSE(text.isDone());

	m_Loop.Step();
	ASSERT_TRUE(request.isDone());
	EXPECT_EQ(request.progress(), 1.0f);
	ASSERT_NE(request.asset(), nullptr);
	EXPECT_FLOAT_EQ(request.asset()->Value, 2.5f);
	ASSERT_TRUE(text.isDone());
	ASSERT_NE(text.asset(), nullptr);
	EXPECT_EQ(*text.asset(), R"({"Speed": 2.5})");
}

TEST_F(ResourcesAsync, GivesTheObjectTheSynchronousLoadGivesWhateverLoadCameFirst) {
	// Synchronous load while the asynchronous one is in flight.
	const ResourceRequest<Speed> first = Resources::LoadAsync<Speed>("Tuning/Speed");
	Resources::WaitForAsyncReadsForTests();
	const Speed* loaded = Resources::Load<Speed>("Tuning/Speed");
	// The read was over before the synchronous load built the asset, so this step has to hand out
	// that object and not convert the text again.
	m_Loop.Step();
	ASSERT_NE(loaded, nullptr);
	EXPECT_EQ(first.asset(), loaded);

	// Asynchronous load of an asset already kept.
	const ResourceRequest<Speed> second = Resources::LoadAsync<Speed>("Tuning/Speed");
	EXPECT_FALSE(second.isDone());
	m_Loop.Step();
	EXPECT_EQ(second.asset(), loaded);
	// Three loads so far, one conversion.
	EXPECT_EQ(Speed::s_FromJsonCalls, 1);

	// Asynchronous load first: the later synchronous one finds it.
	Resources::ResetForTests();
	// The reset emptied the store, so this load converts the file again and the count goes from 1
	// to 2.
	const ResourceRequest<Speed> third = Resources::LoadAsync<Speed>("Tuning/Speed");
	Resources::WaitForAsyncReadsForTests();
	m_Loop.Step();
	ASSERT_NE(third.asset(), nullptr);
	EXPECT_EQ(Resources::Load<Speed>("Tuning/Speed"), third.asset());
	EXPECT_EQ(Speed::s_FromJsonCalls, 2);
}

TEST_F(ResourcesAsync, MissingOrMalformedResourceCompletesWithNoAssetAndAWarningOnTheMainThread) {
	Write("Resources/Broken.json", "{\"Speed\": ");
	// Text picks which loader runs. The other request stays default-constructed and its asset is
	// null, so both null checks below hold in every case.
	const struct Case {
		const char* Name;
		bool Text;
		const char* Warning;
	} cases[] = {
	    {"Missing", false, "[Resources] No text resource named \"Missing\""},
	    {"Missing", true, "[Resources] No text resource named \"Missing\""},
	    {"Broken", false, "[Resources] Resource \"Broken\" is not valid JSON: "},
	    {"../Tuning/Speed", true, "[Resources] Refused resource name \"../Tuning/Speed\""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.Name) + (c.Text ? " as text" : " as data"));
		const Engine::Testing::LogCapture log;
		const ResourceRequest<Speed> data = c.Text ? ResourceRequest<Speed>() : Resources::LoadAsync<Speed>(c.Name);
		const ResourceRequest<std::string> text =
		    c.Text ? Resources::LoadTextAsync(c.Name) : ResourceRequest<std::string>();
		Resources::WaitForAsyncReadsForTests();
		// The read has already failed here, but its warning is held back until the step.
		EXPECT_EQ(log.CountContaining(LogType::Warning, c.Warning), 0);
		m_Loop.Step();
		EXPECT_TRUE(c.Text ? text.isDone() : data.isDone());
		EXPECT_EQ(data.asset(), nullptr);
		EXPECT_EQ(text.asset(), nullptr);
		EXPECT_EQ(log.CountContaining(LogType::Warning, c.Warning), 1);
	}
	EXPECT_EQ(Speed::s_FromJsonCalls, 0);
}

// The request is copied into the coroutine, while the loop and both results are references that
// must outlive it. A speed of -1 means the request finished without an asset.
Engine::Routine AwaitSpeed(ResourceRequest<Speed> request, const Engine::Testing::TestLoop& loop, int& doneFrame,
                           float& speed) {
	// Named, not a temporary of the co_await: GCC 12 destroys such a temporary's captures twice.
	const Engine::Wait untilDone = Engine::Wait::Until([request] { return request.isDone(); });
	co_await untilDone;
	doneFrame = loop.Frame();
	speed = request.asset() != nullptr ? request.asset()->Value : -1.0f;
}

TEST_F(ResourcesAsync, ARoutineWaitingUntilDoneResumesInTheFrameThatDeliversTheAsset) {
	int doneFrame = -1;
	float speed = 0.0f;
	const ResourceRequest<Speed> request = Resources::LoadAsync<Speed>("Tuning/Speed");
	m_Loop.Start(AwaitSpeed(request, m_Loop, doneFrame, speed));
	Resources::WaitForAsyncReadsForTests();
	m_Loop.Step(3);
	// Three steps are taken, yet the routine records frame 1, the one that delivers the asset.
	// Resuming a frame late would give 2.
	EXPECT_EQ(doneFrame, 1);
	EXPECT_FLOAT_EQ(speed, 2.5f);
}

TEST_F(ResourcesAsync, AResetCancelsLoadsInFlightSoNoCompletionReachesTheNewWorld) {
	const struct Case {
		const char* Name;
		bool ReadBeforeReset;
		void (*Reset)();
	} cases[] = {
	    {"engine reset after the read", true, &Engine::EngineState::Reset},
	    {"engine reset during the read", false, &Engine::EngineState::Reset},
	    {"resources reset after the read", true, &Resources::ResetForTests},
	    {"resources reset during the read", false, &Resources::ResetForTests},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// The load at the end of each pass converts the asset once, so the count has to start
		// again here.
		Speed::s_FromJsonCalls = 0;
		const Engine::Testing::LogCapture log;
		const ResourceRequest<Speed> data = Resources::LoadAsync<Speed>("Tuning/Speed");
		const ResourceRequest<std::string> missing = Resources::LoadTextAsync("Missing");
		// Waiting first leaves a finished read ready for delivery when the reset comes; otherwise
		// the reset may meet a read still under way.
		if (c.ReadBeforeReset) {
			Resources::WaitForAsyncReadsForTests();
		}
		c.Reset();
		// Lets any read that outlived the reset finish, so that the steps below would deliver it
		// if it had not been cancelled.
		Resources::WaitForAsyncReadsForTests();
		m_Loop.Step(3);
		EXPECT_FALSE(data.isDone());
		EXPECT_FALSE(missing.isDone());
		EXPECT_EQ(Speed::s_FromJsonCalls, 0);
		// The load of "Missing" would warn on completion, so silence shows that its completion was
		// dropped too.
		EXPECT_EQ(log.CountContaining(LogType::Warning, "[Resources]"), 0);

		// Loads started after the reset work as ever.
		const ResourceRequest<Speed> after = Resources::LoadAsync<Speed>("Tuning/Speed");
		Resources::WaitForAsyncReadsForTests();
		m_Loop.Step();
		ASSERT_NE(after.asset(), nullptr);
		EXPECT_EQ(Resources::Load<Speed>("Tuning/Speed"), after.asset());
		// Forgets the asset just loaded; otherwise the next case would find it kept and there
		// would be no conversion left to cancel.
		Resources::ResetForTests();
	}
}
} // namespace

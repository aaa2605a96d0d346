/*
 * Tests Ping with a script in place of the network, timed by the frames of a TestLoop, and then
 * for real, on malformed addresses and on loopback. The fixture removes its script when it ends,
 * so the RealPing tests reach the address parser and the worker thread.
 */
#include "engine/network/Ping.h"

#include "engine/core/Time.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <thread>
#include <vector>

using Engine::Ping;

namespace {
struct ScriptedPing : testing::Test {
	Engine::Testing::TestLoop Loop{0.1f};
	std::vector<std::string> Asked;
	ScriptedPing() {
		Ping::SetScriptForTests([this](const std::string_view address) {
			Asked.emplace_back(address);
			// An infinite delay puts the finish time out of reach, so the 5 must never show up as
			// a result.
			return address == "10.0.0.1" ? Ping::ScriptedAnswer{1.0, 37}
			                             : Ping::ScriptedAnswer{std::numeric_limits<double>::infinity(), 5};
		});
	}
	// The script holds this fixture's address and must not outlive it.
	~ScriptedPing() override { Ping::SetScriptForTests({}); }
};
} // namespace

TEST_F(ScriptedPing, AnswersOnTheRealTimeClockAndNeverWhenToldSo) {
	const Ping answering("10.0.0.1");
	const Ping silent("10.0.0.2");
	EXPECT_EQ(Asked, (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
	EXPECT_EQ(answering.ip(), "10.0.0.1");
	// Nine frames of 0.1 s stay short of the scripted 1.0 s; the tenth reaches it.
	Loop.Step(9);
	EXPECT_FALSE(answering.isDone()) << "0.9 s of real time";
	EXPECT_EQ(answering.time(), -1);
	Loop.Step(1);
	EXPECT_TRUE(answering.isDone());
	EXPECT_EQ(answering.time(), 37);
	Loop.Step(100);
	EXPECT_FALSE(silent.isDone());
	EXPECT_EQ(silent.time(), -1);
}

TEST(RealPing, AMalformedAddressFailsAtOnce) {
	// The last one is valid IPv6, but Ping parses IPv4 only. The constructor itself marks these
	// done, so no waiting is needed.
	for (const char* address : {"", "not an address", "300.1.1.1", "::1"}) {
		SCOPED_TRACE(address);
		const Ping ping(address);
		EXPECT_TRUE(ping.isDone());
		EXPECT_EQ(ping.time(), -1);
	}
}

// Loopback only: the machine's own stack answers (an echo or a refused connection), no packet leaves it.
TEST(RealPing, TheLoopbackAddressAnswersFromTheWorkerThread) {
	const Ping ping("127.0.0.1");
	// Longer than the worker's own limit of 4 s, so a ping that fails still ends within the loop.
	const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
	while (!ping.isDone() && std::chrono::steady_clock::now() < giveUp) {
		std::this_thread::yield();
	}
	ASSERT_TRUE(ping.isDone());
	EXPECT_GE(ping.time(), 0);
	EXPECT_LT(ping.time(), 1000);
}

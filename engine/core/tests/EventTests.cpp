/*
 * Checks the contract between an event and the subscription tokens it hands out: handlers run in
 * subscription order, and a handler stays subscribed only while its token is held. The tests raise
 * events through a small owner type and compare what the handlers recorded, including when tokens
 * or owners are moved, copied or destroyed.
 */
#include "engine/core/Event.h"
#include "engine/testing/EventRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::EventRecorder;
using ::testing::ElementsAre;

namespace {
/// Owns an event and raises it on request, as a component would.
class Announcer {
public:
	Event<Announcer, int> OnNumber;
	// Shared by the whole program, so a token kept past its test would go on hearing later raises.
	static inline Event<Announcer, std::string> OnNamed;
	void Announce(const int value) const { OnNumber.Raise(value); }
	static void AnnounceName(const std::string& name) { OnNamed.Raise(name); }
};
} // namespace

TEST(Event, RaiseCallsHandlersInSubscriptionOrderUntilTheirTokenGoes) {
	Announcer announcer;
	std::vector<std::string> calls;
	Subscription first =
	    announcer.OnNumber.Subscribe([&calls](const int n) { calls.push_back("first " + std::to_string(n)); });
	std::optional<Subscription> second =
	    announcer.OnNumber.Subscribe([&calls](const int n) { calls.push_back("second " + std::to_string(n)); });
	announcer.Announce(1);
	// Destroying the token is enough to unsubscribe, so raise 2 reaches only the first handler.
	second.reset();
	announcer.Announce(2);
	// The move carries the subscription along: raise 3 is still heard, and resetting the new token
	// ends it before raise 4.
	Subscription moved = std::move(first);
	announcer.Announce(3);
	moved.Reset();
	announcer.Announce(4);
	EXPECT_THAT(calls, ElementsAre("first 1", "second 1", "first 2", "first 3"));
	EXPECT_EQ(announcer.OnNumber.SubscriberCount(), 0u);
	EXPECT_FALSE(moved.IsActive());
}

TEST(Event, HandlersMaySubscribeAndUnsubscribeDuringARaise) {
	Announcer announcer;
	std::vector<std::string> calls;
	Subscription late;
	Subscription victim;
	Subscription self;
	Subscription adder = announcer.OnNumber.Subscribe([&](const int n) {
		calls.push_back("adder " + std::to_string(n));
		// Without this check raise 2 would replace the late token before its handler's turn, and
		// "late 2" would not be recorded.
		if (!late.IsActive()) {
			late =
			    announcer.OnNumber.Subscribe([&calls](const int m) { calls.push_back("late " + std::to_string(m)); });
		}
	});
	self = announcer.OnNumber.Subscribe([&](const int n) {
		calls.push_back("self " + std::to_string(n));
		self.Reset();
		victim.Reset();
	});
	victim = announcer.OnNumber.Subscribe([&calls](const int n) { calls.push_back("victim " + std::to_string(n)); });
	announcer.Announce(1);
	announcer.Announce(2);
	// Added during raise 1: first called by raise 2. Removed during raise 1 before its turn: skipped at once.
	EXPECT_THAT(calls, ElementsAre("adder 1", "self 1", "adder 2", "late 2"));
}

TEST(Event, TokensOutlivingTheirEventAndStaticEventsAreHarmless) {
	Subscription orphan;
	{
		Announcer announcer;
		orphan = announcer.OnNumber.Subscribe([](int) {});
		EXPECT_TRUE(orphan.IsActive());
	}
	// The token notices that its event is gone, and resetting it afterwards is allowed.
	EXPECT_FALSE(orphan.IsActive());
	orphan.Reset();

	EventRecorder<std::string> recorder;
	{
		const Subscription subscription = Announcer::OnNamed.Subscribe(recorder.Handler());
		Announcer::AnnounceName("kept");
	}
	Announcer::AnnounceName("dropped");
	ASSERT_EQ(recorder.Count(), 1u);
	EXPECT_EQ(std::get<0>(recorder.Calls()[0]), "kept");
}

TEST(Event, ACopiedOwnerStartsWithoutSubscribers) {
	Announcer original;
	int calls = 0;
	const Subscription subscription = original.OnNumber.Subscribe([&calls](int) { ++calls; });
	const Announcer copy = original;
	// The copy has no handlers, so only the original's raise counts: one call, not two.
	copy.Announce(1);
	original.Announce(1);
	EXPECT_EQ(calls, 1);
}

/*
 * Checks the consent hub's three channels: the one-time callback queue, the change event and the
 * list of forgettables. The helpers append a name to s_Calls when they run, so one list shows what
 * ran, how often and in which order. The queue and the list are static in GDPR, so the tests reach
 * them without a hub object.
 */
#include "mobile_services/consent/GDPR.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Tarvo::MobileToolkit::ConsentCallback;
using Tarvo::MobileToolkit::GDPR;

namespace {
// Outlives the single test, so the fixture's constructor empties it.
std::vector<std::string> s_Calls;

void StaticA() {
	s_Calls.push_back("A");
}
void Throwing() {
	// Noted before the throw, so the list proves that the callback was reached.
	s_Calls.push_back("throwing");
	throw std::runtime_error("backend down");
}
void QueuesAgain() {
	s_Calls.push_back("again");
	// The same operation is accepted again because the hub empties its queue before running the
	// callbacks; otherwise it would be dropped as a duplicate.
	GDPR::AddConsentCallback(ConsentCallback::Of<&QueuesAgain>("QueuesAgain"));
}

// Not an engine object, so the callback refers to it directly and the instance must outlive the
// invoke.
struct Listener {
	std::string Name;
	void OnConsent() { s_Calls.push_back(Name); }
};
// An engine object, so the callback holds it by handle and can notice its destruction.
class ListenerComponent : public Engine::Behaviour {
public:
	void OnConsent() { s_Calls.push_back("component"); }
};

struct Hub : testing::Test {
	Engine::Testing::TestLoop Loop;
	Hub() { s_Calls.clear(); }
};
} // namespace

TEST_F(Hub, ACallbackQueuedTwiceRunsOnceInQueueOrder) {
	Listener b{"B"};
	// Shares its operation with b but is another owner, so it counts as a different callback: five
	// are added and three run.
	Listener otherB{"other B"};
	GDPR::AddConsentCallback(ConsentCallback::Of<&StaticA>("A"));
	GDPR::AddConsentCallback(ConsentCallback::Of<&Listener::OnConsent>(b, "B"));
	GDPR::AddConsentCallback(ConsentCallback::Of<&StaticA>("A"));
	GDPR::AddConsentCallback(ConsentCallback::Of<&Listener::OnConsent>(b, "B"));
	GDPR::AddConsentCallback(ConsentCallback::Of<&Listener::OnConsent>(otherB, "other B"));
	GDPR::InvokeConsentCallbacks();
	EXPECT_EQ(s_Calls, (std::vector<std::string>{"A", "B", "other B"}));
	GDPR::InvokeConsentCallbacks();
	EXPECT_EQ(s_Calls.size(), 3u) << "the queue was emptied";
}

TEST_F(Hub, AThrowingCallbackIsLoggedAndTheOthersStillRunOnce) {
	Engine::Testing::LogCapture log;
	GDPR::AddConsentCallback(ConsentCallback::Of<&Throwing>("Throwing"));
	GDPR::AddConsentCallback(ConsentCallback::Of<&StaticA>("A"));
	GDPR::InvokeConsentCallbacks();
	// The second call shows that the callback that threw was not kept for a retry.
	GDPR::InvokeConsentCallbacks();
	EXPECT_EQ(s_Calls, (std::vector<std::string>{"throwing", "A"}));
	EXPECT_EQ(log.Count(Engine::LogType::Error, "[GDPR] The consent callback Throwing failed: backend down"), 1);
}

TEST_F(Hub, ACallbackQueuedDuringTheInvokeWaitsForTheNextOne) {
	GDPR::AddConsentCallback(ConsentCallback::Of<&QueuesAgain>("QueuesAgain"));
	GDPR::InvokeConsentCallbacks();
	EXPECT_EQ(s_Calls, (std::vector<std::string>{"again"}));
	GDPR::InvokeConsentCallbacks();
	EXPECT_EQ(s_Calls, (std::vector<std::string>{"again", "again"}));
}

TEST_F(Hub, ADestroyedComponentIsSkipped) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Adjust");
	GDPR::AddConsentCallback(
	    ConsentCallback::Of<&ListenerComponent::OnConsent>(object.AddComponent<ListenerComponent>(), "Adjust"));
	// Destroying the object takes its component along, so the handle yields null and the queued
	// callback does nothing.
	Engine::Object::DestroyImmediate(&object);
	GDPR::InvokeConsentCallbacks();
	EXPECT_TRUE(s_Calls.empty());
}

TEST_F(Hub, ChangedSettingsReachEverySubscriberAndNobodyIsFine) {
	GDPR::InvokeChangeSettingsCallbacks();
	int raised = 0;
	const Engine::Subscription first = GDPR::OnConsentChanged().Subscribe([&raised] { ++raised; });
	// Adds 10 where the first adds 1, so 11 means that each ran exactly once, and a wrong sum
	// hints at which one didn't.
	const Engine::Subscription second = GDPR::OnConsentChanged().Subscribe([&raised] { raised += 10; });
	GDPR::InvokeChangeSettingsCallbacks();
	EXPECT_EQ(raised, 11);
}

namespace {
class Forgetting : public Tarvo::MobileToolkit::IGDPRForgettable {
public:
	explicit Forgetting(std::string name) : m_Name(std::move(name)) {}
	void GDPRForgetUser() override { s_Calls.push_back(m_Name); }

private:
	std::string m_Name;
};
} // namespace

TEST_F(Hub, ForgettablesAreListedInOrderUntilTheirTokenGoes) {
	Forgetting first("first");
	Forgetting second("second");
	Engine::Subscription firstListed = GDPR::AddForgettable(first);
	{
		// Leaves the list when this inner scope ends, while firstListed is taken off by Reset; the
		// empty list at the end covers both ways.
		const Engine::Subscription secondListed = GDPR::AddForgettable(second);
		for (Tarvo::MobileToolkit::IGDPRForgettable* forgettable : GDPR::Forgettables()) {
			forgettable->GDPRForgetUser();
		}
		EXPECT_EQ(s_Calls, (std::vector<std::string>{"first", "second"}));
	}
	firstListed.Reset();
	EXPECT_TRUE(GDPR::Forgettables().empty());
}

#include "mobile_services/web_requests/ExtendedGetWebRequest.h"
#include "mobile_services/web_requests/ExtendedPostWebRequest.h"

#include "engine/testing/LogCapture.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using Engine::LogType;
using Engine::Testing::LoopbackHttpServer;
using Tarvo::MobileToolkit::ExtendedGetWebRequest;
using Tarvo::MobileToolkit::ExtendedPostWebRequest;
using Tarvo::MobileToolkit::ExtendedWebRequest;
using Result = Engine::WebRequest::Result;

namespace {
// What the callback saw, one entry per call.
struct Seen {
	Result Outcome;
	long Code;
	std::string Body;
	std::string Parked;
};

struct Polled : testing::Test {
	// Polls once a frame, as an owner does, until Update reports completion; the transfer runs on real time.
	int PollUntilComplete(ExtendedWebRequest& request) {
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
		int polls = 0;
		while (std::chrono::steady_clock::now() < deadline) {
			Loop.Step();
			++polls;
			if (request.Update()) {
				return polls;
			}
			std::this_thread::yield();
		}
		return -1;
	}
	ExtendedWebRequest::Callback Record() {
		return [this](ExtendedWebRequest& request) {
			const Engine::WebRequest& web = request.WebRequest();
			Calls.push_back(
			    {web.GetResult(), web.ResponseCode(), request.DownloadHandler(), request.GetBlackboard("level")});
		};
	}

	Engine::Testing::TestLoop Loop;
	LoopbackHttpServer Server;
	Engine::Testing::LogCapture Log;
	std::vector<Seen> Calls;
};
} // namespace

TEST_F(Polled, UpdateBeforeSendingIsFalseForAsLongAsItIsNotSent) {
	ExtendedGetWebRequest request(Server.Url("/level"), Record());
	for (int frame = 0; frame < 3; ++frame) {
		Loop.Step();
		EXPECT_FALSE(request.Update());
	}
	EXPECT_EQ(request.AsyncOperation(), nullptr);
	EXPECT_TRUE(Calls.empty());
	EXPECT_TRUE(Server.Received().empty());
}

TEST_F(Polled, AGetHandsItsAnswerAndTheBlackboardToTheCallback) {
	Server.Route("/level", {200, "OK", "{\"id\": 7}", {}, false});
	ExtendedGetWebRequest request(Server.Url("/level?id=7"), Record());
	request.SetRequestHeader("X-Client", "brenk");
	request.SetBlackboard("level", int64_t{7});
	request.SendWebRequest();
	EXPECT_EQ(request.AsyncOperation(), &request.WebRequest());
	EXPECT_FALSE(request.Update()) << "not done in the frame that sent it";
	ASSERT_GT(PollUntilComplete(request), 0);

	ASSERT_EQ(Calls.size(), 1u);
	EXPECT_EQ(Calls[0].Outcome, Result::Success);
	EXPECT_EQ(Calls[0].Body, "{\"id\": 7}");
	EXPECT_EQ(Calls[0].Parked, "7");
	EXPECT_TRUE(Log.Entries().empty());
	ASSERT_EQ(Server.Received().size(), 1u);
	EXPECT_EQ(Server.Received()[0].Method, "GET");
	EXPECT_EQ(Server.Received()[0].Headers.at("x-client"), "brenk");
}

TEST_F(Polled, APostSendsItsTextAsAnEncodedForm) {
	Server.Route("/save", {200, "OK", "saved", {}, false});
	ExtendedPostWebRequest request(Server.Url("/save"), "coins=12&name=Ann Lee", Record());
	request.SetBlackboard("level", 2.5);
	request.SendWebRequest();
	ASSERT_GT(PollUntilComplete(request), 0);
	ASSERT_EQ(Calls.size(), 1u);
	EXPECT_EQ(Calls[0].Parked, "2.5");
	const LoopbackHttpServer::Request received = Server.Received().at(0);
	EXPECT_EQ(received.Method, "POST");
	EXPECT_EQ(received.Headers.at("content-type"), "application/x-www-form-urlencoded");
	EXPECT_EQ(received.Body, "coins%3D12%26name%3DAnn+Lee");
}

TEST_F(Polled, AMissingPageIsLoggedAndCalledBackAtEveryUpdateOnceDone) {
	ExtendedGetWebRequest request(Server.Url("/nowhere?key=secret"), Record());
	request.SetBlackboard("level", true);
	request.SendWebRequest();
	ASSERT_GT(PollUntilComplete(request), 0);
	EXPECT_TRUE(request.Update());
	EXPECT_TRUE(request.Update());

	ASSERT_EQ(Calls.size(), 3u);
	for (const Seen& seen : Calls) {
		EXPECT_EQ(seen.Outcome, Result::ProtocolError);
		EXPECT_EQ(seen.Code, 404);
		EXPECT_EQ(seen.Parked, "True");
	}
	EXPECT_EQ(Log.Count(LogType::Error, "[CorvelPackageParser] Error while processing web request for " +
	                                        Server.Url("/nowhere") + ": HTTP/1.1 404 Not Found"),
	          3);
	EXPECT_EQ(Log.CountContaining(LogType::Error, "secret"), 0);
}

TEST_F(Polled, RefusedAndTimedOutRequestsFailThroughTheCallbackAsConnectionErrors) {
	Server.Route("/slow", {200, "OK", "", {}, true});
	const std::string refused =
	    "http://player:pass@127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/up";
	const struct Case {
		const char* Name;
		std::string Url;
		std::string Shown;
	} cases[] = {{"refused", refused, "http://127.0.0.1:" + refused.substr(refused.rfind(':') + 1)},
	             {"timed out", Server.Url("/slow"), Server.Url("/slow")}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Calls.clear();
		Log.Clear();
		ExtendedGetWebRequest request(c.Url, Record());
		request.SetBlackboard("level", "3");
		request.WebRequest().SetTimeout(1);
		request.SendWebRequest();
		ASSERT_GT(PollUntilComplete(request), 0);
		ASSERT_EQ(Calls.size(), 1u);
		EXPECT_EQ(Calls[0].Outcome, Result::ConnectionError);
		EXPECT_EQ(Calls[0].Code, 0);
		EXPECT_EQ(Log.CountContaining(LogType::Error,
		                              "[CorvelPackageParser] Error while processing web request for " + c.Shown + ": "),
		          1);
		EXPECT_EQ(Log.CountContaining(LogType::Error, "pass"), 0);
	}
}

TEST_F(Polled, TheBlackboardRefusesARepeatedKeyAndAMissingOne) {
	ExtendedGetWebRequest request(Server.Url("/"), nullptr);
	request.SetBlackboard("level", "1");
	EXPECT_THROW(request.SetBlackboard("level", "2"), std::invalid_argument);
	EXPECT_EQ(request.GetBlackboard("level"), "1");
	EXPECT_THROW((void)request.GetBlackboard("coins"), std::out_of_range);
}

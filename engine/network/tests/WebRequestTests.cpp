/*
 * Sends WebRequests to an HTTP server on loopback and compares what the server received with what
 * the request reports. An answer arrives only through the main-thread queue, so the tests step a
 * loop until the request is done. Each test has its own loop and server, so its counts of received
 * requests start from nothing.
 */
#include "engine/network/WebRequest.h"

#include "engine/core/MainThread.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

using Engine::WebRequest;
using Engine::Testing::LoopbackHttpServer;
using Result = WebRequest::Result;

namespace {
// Frames until the request is done; the transfer itself runs on real time, so this gives it up to a limit.
int StepUntilDone(Engine::Testing::TestLoop& loop, const WebRequest& request, const double limitSeconds = 10.0) {
	// Measured on the steady clock, because the number of frames says nothing about how long the
	// network takes. When the limit passes the function just returns, so callers check IsDone
	// themselves.
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
	int frames = 0;
	while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
		loop.Step();
		++frames;
		// Gives the worker and the server a chance to run between frames.
		std::this_thread::yield();
	}
	return frames;
}

struct Web : testing::Test {
	Engine::Testing::TestLoop Loop;
	LoopbackHttpServer Server;
};
} // namespace

TEST_F(Web, AGetCarriesItsHeadersAndItsAnswerIsSeenOnlyAtAFrame) {
	Server.Route("/levels", {200, "OK", "level data", {}, false});
	WebRequest request = WebRequest::Get(Server.Url("/levels?page=2"));
	request.SetRequestHeader("X-Game", "trains");
	// Same name in another case: it must replace the first value, not add a second header.
	request.SetRequestHeader("x-game", "brenk");
	EXPECT_FALSE(request.IsDone());
	request.SendWebRequest();
	// Holds however fast the server answers, since Done is set by a posted closure and no frame
	// has run yet.
	EXPECT_FALSE(request.IsDone()) << "never inside the frame that sent it";
	StepUntilDone(Loop, request);
	ASSERT_TRUE(request.IsDone());
	EXPECT_EQ(request.GetResult(), Result::Success);
	EXPECT_EQ(request.ResponseCode(), 200);
	EXPECT_EQ(request.DownloadText(), "level data");
	EXPECT_EQ(request.Error(), "");

	const std::vector<LoopbackHttpServer::Request> received = Server.Received();
	ASSERT_EQ(received.size(), 1u);
	EXPECT_EQ(received[0].Method, "GET");
	EXPECT_EQ(received[0].Target, "/levels?page=2");
	EXPECT_EQ(received[0].Headers.at("x-game"), "brenk") << "the later value of the same name";
	EXPECT_EQ(received[0].Body, "");
}

TEST_F(Web, APostSendsTheWholeTextUrlEncodedAsAForm) {
	Server.Route("/score", {201, "Created", "", {}, false});
	WebRequest request = WebRequest::Post(Server.Url("/score"), "name=Zoë & co/1+1");
	request.SendWebRequest();
	StepUntilDone(Loop, request);
	EXPECT_EQ(request.GetResult(), Result::Success);
	EXPECT_EQ(request.ResponseCode(), 201);

	const std::vector<LoopbackHttpServer::Request> received = Server.Received();
	ASSERT_EQ(received.size(), 1u);
	EXPECT_EQ(received[0].Method, "POST");
	EXPECT_EQ(received[0].Headers.at("content-type"), "application/x-www-form-urlencoded");
	// '=', '&', '/' and '+' are escaped, spaces become '+', and 'ë' gives two escapes, one for
	// each UTF-8 byte.
	EXPECT_EQ(received[0].Body, "name%3DZo%C3%AB+%26+co%2F1%2B1");
	// Counted after escaping: the text is 18 bytes, and six of them grow by two each, 18 + 12 =
	// 30.
	EXPECT_EQ(received[0].Headers.at("content-length"), "30");
}

TEST_F(Web, FailuresReportTheirKindAndReason) {
	// Redirects to itself, so only the redirect limit ends it.
	Server.Route("/loop", {302, "Found", "", {{"Location", "/loop"}}, false});
	const struct Case {
		const char* Name;
		std::string Url;
		Result Expected;
		long Code;
		// Left empty where the text comes from libcurl: the test then asks only that there is
		// some.
		std::string Error;
	} cases[] = {
	    {"missing page", Server.Url("/missing"), Result::ProtocolError, 404, "HTTP/1.1 404 Not Found"},
	    {"endless redirects", Server.Url("/loop"), Result::ProtocolError, 302, ""},
	    {"refused", "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/",
	     Result::ConnectionError, 0, ""},
	    {"not the web", "file:///etc/hostname", Result::ConnectionError, 0, ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		WebRequest request = WebRequest::Get(c.Url);
		request.SendWebRequest();
		StepUntilDone(Loop, request);
		// Stops the test here, as the results below mean nothing while the request is in progress.
		ASSERT_TRUE(request.IsDone());
		EXPECT_EQ(request.GetResult(), c.Expected);
		EXPECT_EQ(request.ResponseCode(), c.Code);
		if (c.Error.empty()) {
			EXPECT_FALSE(request.Error().empty());
		} else {
			EXPECT_EQ(request.Error(), c.Error);
		}
	}
	// Relies on the missing page being the first case.
	EXPECT_EQ(Server.Received().front().Target, "/missing");
	// One request for the missing page, one first try of the loop, then MAX_REDIRECTS more. The
	// other two cases never reach this server.
	EXPECT_EQ(Server.Received().size(), 2u + WebRequest::MAX_REDIRECTS) << "the first try and each redirect";
}

TEST_F(Web, ARequestPastItsTimeOutFailsAsAConnectionError) {
	Server.Route("/slow", {200, "OK", "", {}, true});
	WebRequest request = WebRequest::Get(Server.Url("/slow"));
	// The shortest limit SetTimeout accepts, which keeps the test quick.
	request.SetTimeout(1);
	request.SendWebRequest();
	StepUntilDone(Loop, request);
	ASSERT_TRUE(request.IsDone());
	EXPECT_EQ(request.GetResult(), Result::ConnectionError);
	// Looks for a part of libcurl's own message, which also holds varying numbers.
	EXPECT_NE(request.Error().find("timed out"), std::string::npos) << request.Error();
}

TEST_F(Web, MalformedHeadersAndLateChangesAreRefused) {
	Engine::Testing::LogCapture log;
	WebRequest request = WebRequest::Get(Server.Url("/plain"));
	// If this were let through, the server would see X-Injected as a separate header.
	request.SetRequestHeader("X-Token", "abc\r\nX-Injected: 1");
	// A space is not allowed in a header name.
	request.SetRequestHeader("Bad Name", "1");
	request.SendWebRequest();
	request.SetRequestHeader("X-Late", "1");
	// Only warns; the server must still count one request.
	request.SendWebRequest();
	StepUntilDone(Loop, request);
	ASSERT_EQ(Server.Received().size(), 1u) << "sent once";
	const std::map<std::string, std::string> headers = Server.Received()[0].Headers;
	EXPECT_EQ(headers.count("x-token") + headers.count("x-injected") + headers.count("x-late"), 0u);
	// Two refused headers, one header set too late and one second send make four warnings.
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[WebRequest] "), 4);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "abc"), 0) << "a header value may be a secret";
}

TEST_F(Web, DestroyingARequestInFlightCancelsIt) {
	Server.Route("/slow", {200, "OK", "", {}, true});
	const auto start = std::chrono::steady_clock::now();
	{
		// The inner scope matters: its end destroys the request, which blocks until the worker has
		// been joined.
		WebRequest request = WebRequest::Get(Server.Url("/slow"));
		request.SendWebRequest();
		const auto deadline = start + std::chrono::seconds(10);
		// Waits for the server to see the request, so that the destructor meets a running transfer
		// and not one that has yet to start. The loop is not stepped meanwhile.
		while (Server.Received().empty() && std::chrono::steady_clock::now() < deadline) {
			std::this_thread::yield();
		}
		ASSERT_EQ(Server.Received().size(), 1u) << "in flight";
	}
	// The cancel flag is polled about once a second, so 5 s leaves room for a slow machine and
	// still shows that the time-out did not end it.
	EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "well before the 30 s time-out";
	Loop.Step(2);
	// A cancelled worker posts nothing, and it was joined above, so no late closure can appear
	// after this check.
	EXPECT_EQ(Engine::MainThread::PendingCount(), 0);
}

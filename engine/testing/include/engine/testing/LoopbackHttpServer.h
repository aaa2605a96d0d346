#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Engine::Testing {
/// An HTTP/1.1 server on 127.0.0.1 at a free port, so network code is tested without the outside network. It
/// answers on a thread of its own from a table of routes by path (query left out); an unknown path gets 404. It
/// keeps every request it read, in arrival order.
class LoopbackHttpServer {
public:
	struct Request {
		std::string Method;
		/// Path and query as sent.
		std::string Target;
		/// Header names in lower case.
		std::map<std::string, std::string> Headers;
		std::string Body;
	};
	struct Response {
		int Status = 200;
		std::string Reason = "OK";
		std::string Body;
		std::vector<std::pair<std::string, std::string>> Headers;
		/// Reads the request and then says nothing, holding the connection open until the server stops.
		bool NeverAnswer = false;
	};

	LoopbackHttpServer();
	~LoopbackHttpServer();
	LoopbackHttpServer(const LoopbackHttpServer&) = delete;
	LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

	/// Answers requests for path (starting with "/") with response from now on.
	void Route(const std::string& path, Response response);
	[[nodiscard]] uint16_t Port() const { return m_Port; }
	/// "http://127.0.0.1:<port>" followed by pathAndQuery.
	[[nodiscard]] std::string Url(std::string_view pathAndQuery) const;
	/// A copy of the requests read so far.
	[[nodiscard]] std::vector<Request> Received() const;
	/// A loopback port that nothing listens on (it was free a moment ago), for refused connections.
	[[nodiscard]] static uint16_t ClosedPort();

private:
	void Serve();
	void Answer(int connection);

	int m_Listener = -1;
	uint16_t m_Port = 0;
	std::atomic<bool> m_Stopping{false};
	mutable std::mutex m_Mutex;
	std::map<std::string, Response> m_Routes;
	std::vector<Request> m_Received;
	std::vector<int> m_Held;
	std::thread m_Thread;
};
} // namespace Engine::Testing

/*
 * Runs a small HTTP server on one background thread that polls the listener, reads a request,
 * records it, looks up its path and replies or keeps the connection open. The test's thread shares
 * only the routes and the received requests with it, both under m_Mutex, and the stop flag, which
 * is atomic. The held connections belong to the server thread until it has been joined.
 */
#include "engine/testing/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Engine::Testing {
namespace {
// Also about the longest an idle server takes to notice that it should stop.
constexpr int POLL_MILLISECONDS = 20;
constexpr int READ_TIMEOUT_SECONDS = 5;

// Port 0 lets the system choose. Port and address are stored in network byte order.
sockaddr_in Loopback(const uint16_t port) {
	sockaddr_in address{};
	address.sin_family = AF_INET;
	address.sin_port = htons(port);
	address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	return address;
}

// A socket listening on the loopback address at a port the system picked; its port is written to port.
int ListenOnFreePort(uint16_t& port) {
	const int listener = socket(AF_INET, SOCK_STREAM, 0);
	sockaddr_in address = Loopback(0);
	socklen_t length = sizeof(address);
	// The order matters: getsockname can report the chosen port only after bind, and it overwrites
	// the 0 in address.
	if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
	    listen(listener, 8) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
		if (listener >= 0) {
			close(listener);
		}
		throw std::runtime_error("the loopback test server could not listen");
	}
	port = ntohs(address.sin_port);
	return listener;
}

std::string Lower(std::string text) {
	std::transform(text.begin(), text.end(), text.begin(),
	               [](const unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
	return text;
}

std::string Trim(const std::string_view text) {
	const std::size_t first = text.find_first_not_of(" \t");
	const std::size_t last = text.find_last_not_of(" \t");
	// For "  5 " first and last are both 2, which leaves "5". A blank text has no first position
	// and gives an empty string.
	return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first + 1));
}

// The request line and headers of head (up to the blank line).
LoopbackHttpServer::Request ParseHead(const std::string_view head) {
	LoopbackHttpServer::Request request;
	std::size_t lineEnd = head.find("\r\n");
	const std::string_view requestLine = head.substr(0, lineEnd);
	// For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters from
	// 4 on: "/a?b=1".
	const std::size_t methodEnd = requestLine.find(' ');
	const std::size_t targetEnd = requestLine.find(' ', methodEnd + 1);
	request.Method = std::string(requestLine.substr(0, methodEnd));
	request.Target = std::string(requestLine.substr(methodEnd + 1, targetEnd - methodEnd - 1));
	while (lineEnd != std::string_view::npos && lineEnd + 2 < head.size()) {
		const std::size_t start = lineEnd + 2;
		lineEnd = head.find("\r\n", start);
		const std::string_view line = head.substr(start, lineEnd - start);
		if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
			request.Headers[Lower(std::string(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
		}
	}
	return request;
}

// Reads a whole request (head and a body of the announced length); false when the peer went away first.
bool ReadRequest(const int connection, LoopbackHttpServer::Request& request) {
	std::string data;
	char buffer[4096];
	std::size_t headEnd = std::string::npos;
	std::size_t wanted = 0;
	// The first condition waits for the end of the head, the second for the body; 4 is the length
	// of the blank-line marker.
	while (headEnd == std::string::npos || data.size() < headEnd + 4 + wanted) {
		const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
		// Zero means the peer closed the connection, a negative count an error or the receive
		// timeout.
		if (count <= 0) {
			return false;
		}
		data.append(buffer, static_cast<std::size_t>(count));
		// Searches all data so far, since the marker can be split between two reads.
		if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
			// Keeps the line end of the last header: for "GET / HTTP/1.1" without headers headEnd
			// is 14, the head has 16 bytes and the body starts at 18.
			request = ParseHead(std::string_view(data).substr(0, headEnd + 2));
			const auto length = request.Headers.find("content-length");
			wanted = length != request.Headers.end() ? std::stoul(length->second) : 0;
		}
	}
	request.Body = data.substr(headEnd + 4, wanted);
	return true;
}

void Send(const int connection, const LoopbackHttpServer::Response& response) {
	std::string text = "HTTP/1.1 " + std::to_string(response.Status) + " " + response.Reason + "\r\n";
	for (const auto& [name, value] : response.Headers) {
		text += name + ": " + value + "\r\n";
	}
	text += "Content-Length: " + std::to_string(response.Body.size()) + "\r\nConnection: close\r\n\r\n" + response.Body;
	std::size_t sent = 0;
	while (sent < text.size()) {
		// One call may take only part of the text, so the loop goes on from sent. MSG_NOSIGNAL
		// turns a closed peer into an error return instead of a SIGPIPE that would end the test
		// process.
		const ssize_t count = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
		if (count <= 0) {
			return;
		}
		sent += static_cast<std::size_t>(count);
	}
}
} // namespace

LoopbackHttpServer::LoopbackHttpServer() {
	// The listener must exist before the thread that polls it starts. The port is therefore known
	// once the constructor returns.
	m_Listener = ListenOnFreePort(m_Port);
	m_Thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
	m_Stopping = true;
	// Joins before closing anything, because the thread uses m_Listener and adds to m_Held without
	// a lock.
	m_Thread.join();
	for (const int connection : m_Held) {
		close(connection);
	}
	close(m_Listener);
}

void LoopbackHttpServer::Route(const std::string& path, Response response) {
	const std::lock_guard lock(m_Mutex);
	m_Routes[path] = std::move(response);
}

std::string LoopbackHttpServer::Url(const std::string_view pathAndQuery) const {
	return "http://127.0.0.1:" + std::to_string(m_Port) + std::string(pathAndQuery);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Received() const {
	const std::lock_guard lock(m_Mutex);
	return m_Received;
}

uint16_t LoopbackHttpServer::ClosedPort() {
	uint16_t port = 0;
	close(ListenOnFreePort(port));
	return port;
}

void LoopbackHttpServer::Serve() {
	while (!m_Stopping) {
		pollfd listener{m_Listener, POLLIN, 0};
		// Timeouts and errors both go back to the check of m_Stopping.
		if (poll(&listener, 1, POLL_MILLISECONDS) <= 0) {
			continue;
		}
		const int connection = accept(m_Listener, nullptr, nullptr);
		if (connection >= 0) {
			// Connections are handled one at a time, so a slow client delays the next one.
			Answer(connection);
		}
	}
}

void LoopbackHttpServer::Answer(const int connection) {
	const timeval timeout{READ_TIMEOUT_SECONDS, 0};
	setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
	Request request;
	if (!ReadRequest(connection, request)) {
		close(connection);
		return;
	}
	Response response{404, "Not Found", "no such page", {}, false};
	{
		// Recorded before the reply goes out, so a client that has its answer will find its
		// request in Received. The route is copied, which lets the sending happen without the
		// lock.
		const std::lock_guard lock(m_Mutex);
		m_Received.push_back(request);
		const std::string path = request.Target.substr(0, request.Target.find('?'));
		if (const auto route = m_Routes.find(path); route != m_Routes.end()) {
			response = route->second;
		}
	}
	if (response.NeverAnswer) {
		// Closed only by the destructor, so the client keeps waiting until then or until its own
		// timeout.
		m_Held.push_back(connection);
		return;
	}
	Send(connection, response);
	close(connection);
}
} // namespace Engine::Testing

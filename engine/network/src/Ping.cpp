#include "engine/network/Ping.h"

#include "engine/core/Time.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace Engine {
namespace {
// The port of the TCP fallback: public resolvers, the usual pinged hosts, listen there.
constexpr std::uint16_t TCP_PORT = 53;
// A worker gives up on its own after this long, so it always ends.
constexpr std::chrono::milliseconds WORKER_TIMEOUT{4000};
// How often a waiting worker looks whether its ping was dropped.
constexpr int POLL_SLICE_MS = 50;

using Clock = std::chrono::steady_clock;

std::mutex& ScriptLock() {
	static std::mutex lock;
	return lock;
}

Ping::Script& ActiveScript() {
	static Ping::Script script;
	return script;
}

class Socket {
public:
	explicit Socket(const int descriptor) : m_Descriptor(descriptor) {}
	~Socket() {
		if (m_Descriptor >= 0) {
			close(m_Descriptor);
		}
	}
	Socket(const Socket&) = delete;
	Socket& operator=(const Socket&) = delete;
	[[nodiscard]] int Get() const { return m_Descriptor; }
	[[nodiscard]] bool IsOpen() const { return m_Descriptor >= 0; }

private:
	int m_Descriptor;
};
} // namespace

namespace Detail {
struct PingState {
	std::atomic<bool> Done = false;
	std::atomic<int> TimeMs = -1;
	std::atomic<bool> Dropped = false;
	// Scripted pings have no worker: they are done once the real-time clock reaches DoneAt.
	bool Scripted = false;
	double DoneAt = 0.0;
	int ScriptedTimeMs = -1;
	std::thread Worker;
};
} // namespace Detail

namespace {
// Waits until the socket has the events or the deadline passes; false on timeout, failure or a dropped ping.
bool WaitFor(const Socket& socket, const short events, const Clock::time_point deadline,
             const Detail::PingState& state) {
	while (!state.Dropped && Clock::now() < deadline) {
		pollfd watched{socket.Get(), events, 0};
		const int ready = poll(&watched, 1, POLL_SLICE_MS);
		if (ready > 0) {
			return true;
		}
		if (ready < 0 && errno != EINTR) {
			return false;
		}
	}
	return false;
}

std::uint16_t Checksum(const std::uint8_t* data, const std::size_t size) {
	std::uint32_t sum = 0;
	for (std::size_t i = 0; i + 1 < size; i += 2) {
		sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
	}
	if (size % 2 != 0) {
		sum += static_cast<std::uint32_t>(data[size - 1] << 8);
	}
	while (sum >> 16 != 0) {
		sum = (sum & 0xFFFF) + (sum >> 16);
	}
	return static_cast<std::uint16_t>(~sum);
}

// nullopt when the system refuses an unprivileged ICMP socket; otherwise whether the echo came back.
std::optional<bool> IcmpEcho(const sockaddr_in& target, const Clock::time_point deadline,
                             const Detail::PingState& state) {
	const Socket socket(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, IPPROTO_ICMP));
	if (!socket.IsOpen()) {
		return std::nullopt;
	}
	// The kernel fills in the identifier of a datagram ICMP socket.
	std::uint8_t request[16] = {ICMP_ECHO, 0, 0, 0, 0, 0, 0, 1, 'B', 'r', 'e', 'n', 'k', 'P', 'n', 'g'};
	const std::uint16_t sum = Checksum(request, sizeof(request));
	request[2] = static_cast<std::uint8_t>(sum >> 8);
	request[3] = static_cast<std::uint8_t>(sum & 0xFF);
	if (sendto(socket.Get(), request, sizeof(request), 0, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) <
	    0) {
		return std::nullopt;
	}
	while (WaitFor(socket, POLLIN, deadline, state)) {
		std::uint8_t reply[128];
		const ssize_t received = recv(socket.Get(), reply, sizeof(reply), 0);
		if (received >= 1 && reply[0] == ICMP_ECHOREPLY) {
			return true;
		}
		if (received < 0 && errno != EAGAIN && errno != EINTR) {
			return false;
		}
	}
	return false;
}

bool TcpConnect(const sockaddr_in& target, const Clock::time_point deadline, const Detail::PingState& state) {
	sockaddr_in address = target;
	address.sin_port = htons(TCP_PORT);
	const Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, IPPROTO_TCP));
	if (!socket.IsOpen()) {
		return false;
	}
	if (connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
		return true;
	}
	if (errno == ECONNREFUSED) {
		return true;
	}
	if (errno != EINPROGRESS || !WaitFor(socket, POLLOUT, deadline, state)) {
		return false;
	}
	int error = 0;
	socklen_t length = sizeof(error);
	getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &length);
	// A refusal is the host's own answer: the round trip happened.
	return error == 0 || error == ECONNREFUSED;
}

void Run(const sockaddr_in target, Detail::PingState& state) {
	const Clock::time_point start = Clock::now();
	const Clock::time_point deadline = start + WORKER_TIMEOUT;
	std::optional<bool> answered = IcmpEcho(target, deadline, state);
	if (!answered) {
		answered = TcpConnect(target, deadline, state);
	}
	if (*answered) {
		const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
		state.TimeMs = static_cast<int>(elapsed.count());
	}
	state.Done = true;
}
} // namespace

Ping::Ping(std::string address) : m_Address(std::move(address)), m_State(std::make_shared<Detail::PingState>()) {
	{
		const std::lock_guard<std::mutex> lock(ScriptLock());
		if (ActiveScript()) {
			const ScriptedAnswer answer = ActiveScript()(m_Address);
			m_State->Scripted = true;
			m_State->DoneAt = Time::RealtimeSinceStartupAsDouble() + answer.AfterSeconds;
			m_State->ScriptedTimeMs = answer.TimeMs < 0 ? -1 : answer.TimeMs;
			return;
		}
	}
	sockaddr_in target{};
	target.sin_family = AF_INET;
	if (inet_pton(AF_INET, m_Address.c_str(), &target.sin_addr) != 1) {
		m_State->Done = true;
		return;
	}
	m_State->Worker = std::thread([target, state = m_State] { Run(target, *state); });
}

Ping::~Ping() {
	// The worker sees the drop within one poll slice and ends on its own; the frame never waits for it.
	m_State->Dropped = true;
	if (m_State->Worker.joinable()) {
		m_State->Worker.detach();
	}
}

bool Ping::isDone() const {
	if (m_State->Scripted) {
		return Time::RealtimeSinceStartupAsDouble() >= m_State->DoneAt;
	}
	return m_State->Done;
}

int Ping::time() const {
	if (!isDone()) {
		return -1;
	}
	return m_State->Scripted ? m_State->ScriptedTimeMs : m_State->TimeMs.load();
}

void Ping::SetScriptForTests(Script script) {
	const std::lock_guard<std::mutex> lock(ScriptLock());
	ActiveScript() = std::move(script);
}
} // namespace Engine

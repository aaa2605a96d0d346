#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
namespace Detail {
struct PingState;
}

/// One ping of an IPv4 address in dotted form, started when constructed and run on a worker thread: an ICMP echo
/// where the system lets an unprivileged program send one, else a TCP connect (any answer of the host counts, a
/// refusal included). No command line is run. Poll isDone once per frame on the main thread.
class Ping {
public:
	/// What a scripted ping answers: done once AfterSeconds of real time have passed since it started (infinity:
	/// never), then reporting TimeMs (negative: failed).
	struct ScriptedAnswer {
		double AfterSeconds = 0.0;
		int TimeMs = -1;
	};
	using Script = std::function<ScriptedAnswer(std::string_view address)>;

	explicit Ping(std::string address);
	~Ping();
	Ping(const Ping&) = delete;
	Ping& operator=(const Ping&) = delete;

	/// Whether the ping has finished, answered or failed.
	[[nodiscard]] bool isDone() const;
	/// The round trip in milliseconds once done; -1 while running and when it failed.
	[[nodiscard]] int time() const;
	[[nodiscard]] const std::string& ip() const { return m_Address; }

	/// Every ping started from now on answers from script instead of the network (an empty script ends that);
	/// kept across engine resets, so a test stays offline from start to end.
	static void SetScriptForTests(Script script);

private:
	std::string m_Address;
	// Shared with the worker thread, which may still be winding down after this is destroyed.
	std::shared_ptr<Detail::PingState> m_State;
};
} // namespace Engine

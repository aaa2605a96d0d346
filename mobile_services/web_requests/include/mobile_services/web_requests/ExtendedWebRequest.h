#pragma once

#include "engine/network/WebRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Tarvo::MobileToolkit {
/// One web request with its completion callback and a blackboard where the sender parks data for the callback. The
/// owner polls Update (once a frame, say) until it returns true. Main thread only.
class ExtendedWebRequest {
public:
	using Callback = std::function<void(ExtendedWebRequest&)>;
	using BlackboardValue = std::variant<std::string, int64_t, double, bool>;

	/// Wraps request (not sent yet); callback may be empty.
	ExtendedWebRequest(Engine::WebRequest request, Callback callback);
	virtual ~ExtendedWebRequest() = default;
	ExtendedWebRequest(const ExtendedWebRequest&) = delete;
	ExtendedWebRequest& operator=(const ExtendedWebRequest&) = delete;

	[[nodiscard]] Engine::WebRequest& WebRequest() { return m_WebRequest; }
	[[nodiscard]] const Engine::WebRequest& WebRequest() const { return m_WebRequest; }
	/// The send operation (the request itself, once sent); nullptr before SendWebRequest.
	[[nodiscard]] const Engine::WebRequest* AsyncOperation() const { return m_AsyncOperation; }
	/// The received body.
	[[nodiscard]] const std::string& DownloadHandler() const { return m_WebRequest.DownloadText(); }
	[[nodiscard]] bool IsDone() const { return m_WebRequest.IsDone(); }

	/// Before sending only.
	void SetRequestHeader(std::string_view key, std::string_view value);
	/// Starts the transfer; it ends on a later frame.
	void SendWebRequest();
	/// Throws std::invalid_argument when dataKey is already there.
	void SetBlackboard(const std::string& dataKey, BlackboardValue dataValue);
	/// The value as text, numbers in the invariant culture and bools as "True" or "False"; throws std::out_of_range
	/// for a missing key.
	[[nodiscard]] std::string GetBlackboard(const std::string& dataKey) const;
	/// False while the request is not done (never sent included). Once done: a failure is logged (the URL without
	/// its query), the callback runs, and true is returned; every later call does all that again.
	bool Update();

private:
	Engine::WebRequest m_WebRequest;
	const Engine::WebRequest* m_AsyncOperation = nullptr;
	std::map<std::string, BlackboardValue, std::less<>> m_Blackboard;
	Callback m_Callback;
};
} // namespace Tarvo::MobileToolkit

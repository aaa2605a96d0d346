#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
/// One HTTP request over http or https, sent on a worker thread. Its outcome becomes visible on the main thread at
/// the start of a frame after the transfer ended (the main-thread queue), never in the middle of one. Certificates
/// are verified, redirects followed up to MAX_REDIRECTS, and a request that takes longer than its time-out fails as
/// a connection error. Destroying a request in flight cancels it. Main thread only.
class WebRequest {
public:
	enum class Result : int32_t {
		InProgress = 0,
		Success = 1,
		/// Nothing usable came back: refused, unresolved, timed out, broken off, certificate refused.
		ConnectionError = 2,
		/// An answer came with a status of 400 or more, or redirects went past the limit.
		ProtocolError = 3,
		/// The answer came but its data could not be taken in.
		DataProcessingError = 4,
	};

	static constexpr int DEFAULT_TIMEOUT_SECONDS = 30;
	static constexpr int MAX_REDIRECTS = 8;
	static constexpr std::string_view FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";

	/// A GET of url, not yet sent.
	[[nodiscard]] static WebRequest Get(std::string url);
	/// A POST of url whose body is postData URL-encoded whole (EscapeFormText), sent as FORM_CONTENT_TYPE.
	[[nodiscard]] static WebRequest Post(std::string url, std::string_view postData);
	/// ASCII letters, digits and "-_.*" kept, a space made "+", every other byte "%" and two upper-case hex digits.
	[[nodiscard]] static std::string EscapeFormText(std::string_view text);

	WebRequest(std::string url, std::string method);
	/// Cancels a transfer in flight and waits (about a second at most) for its thread.
	~WebRequest();
	/// A moved-from request may only be destroyed or assigned to.
	WebRequest(WebRequest&& other) noexcept;
	WebRequest& operator=(WebRequest&& other) noexcept;
	WebRequest(const WebRequest&) = delete;
	WebRequest& operator=(const WebRequest&) = delete;

	/// Before sending only; replaces an earlier value of the same name. A name that is not an HTTP token or a value
	/// with a line break is refused with a warning naming the header, never its value.
	void SetRequestHeader(std::string_view name, std::string_view value);
	/// The body and its content type; before sending only.
	void SetUploadData(std::string body, std::string contentType);
	/// Whole seconds for the whole transfer, DEFAULT_TIMEOUT_SECONDS unless set; 1 at least. Before sending only.
	void SetTimeout(int seconds);
	/// Starts the transfer; a second call is ignored with a warning.
	void SendWebRequest();

	[[nodiscard]] const std::string& Url() const;
	[[nodiscard]] const std::string& Method() const;
	[[nodiscard]] bool IsSent() const;
	/// False until a frame after the transfer ended; false for a request never sent.
	[[nodiscard]] bool IsDone() const;
	/// InProgress until done.
	[[nodiscard]] Result GetResult() const;
	/// The last answer's HTTP status, 0 when none came.
	[[nodiscard]] long ResponseCode() const;
	/// Empty on success; the status line ("HTTP/1.1 404 Not Found") for a protocol error; the transport's reason
	/// otherwise.
	[[nodiscard]] const std::string& Error() const;
	/// The received body, also for a protocol error.
	[[nodiscard]] const std::string& DownloadText() const;

private:
	struct State;
	// Shared only with the weak reference the finished transfer posts to the main thread, so an outcome that
	// arrives after this request was destroyed is dropped.
	std::shared_ptr<State> m_State;
};
} // namespace Engine

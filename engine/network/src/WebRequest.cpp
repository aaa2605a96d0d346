/*
 * Runs an HTTP request on its own worker thread and hands the answer back through the main
 * thread's queue. The setters fill the request in the shared state until SendWebRequest copies it
 * to the worker; from then on they only warn. The worker blocks in PerformTransfer, then posts a
 * closure that stores the outcome and sets Done, so the worker itself never writes the fields the
 * getters read. Releasing the state raises the cancel flag and joins the worker.
 */
#include "engine/network/WebRequest.h"

#include "curl/CurlTransfer.h"

#include "engine/core/MainThread.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <thread>

namespace Engine {
struct WebRequest::State {
	Network::TransferRequest Request;
	bool Sent = false;
	bool Done = false;
	Network::TransferOutcome Outcome;
	// Owned by the worker and this state together: the worker may still run when the state goes.
	std::shared_ptr<std::atomic<bool>> Cancel = std::make_shared<std::atomic<bool>>(false);
	std::thread Worker;

	~State() {
		// Still true after the transfer has ended, and a joinable std::thread must not be
		// destroyed, so a finished worker is joined too. A request that was never sent has nothing
		// to join.
		if (Worker.joinable()) {
			*Cancel = true;
			// Blocks until the transfer notices the flag, which is why the flag is raised first.
			Worker.join();
		}
	}
};

namespace {
void Warn(const std::string& message) {
	Log::Write(LogType::Warning, "[WebRequest] " + message);
}

// Accepts a header name made of visible ASCII (33 to 126) without separators. An empty name fails,
// and so does "Bad Name", because of its space.
bool IsToken(const std::string_view name) {
	constexpr std::string_view SEPARATORS = "()<>@,;:\\\"/[]?={} \t";
	return !name.empty() && std::all_of(name.begin(), name.end(), [&](const char letter) {
		const auto byte = static_cast<unsigned char>(letter);
		return byte > 32 && byte < 127 && SEPARATORS.find(letter) == std::string_view::npos;
	});
}

// A line break would end the header early and turn the rest of the value into a header of its own;
// a null character would cut the value short where BuildHeaders passes it on as a C string.
bool HasLineBreak(const std::string_view value) {
	return value.find_first_of("\r\n") != std::string_view::npos || value.find('\0') != std::string_view::npos;
}
} // namespace

WebRequest WebRequest::Get(std::string url) {
	return WebRequest(std::move(url), "GET");
}

WebRequest WebRequest::Post(std::string url, const std::string_view postData) {
	WebRequest request(std::move(url), "POST");
	// The text is escaped as a whole, so "a=1" goes out as "a%3D1": '=' and '&' do not survive as
	// field separators.
	request.SetUploadData(EscapeFormText(postData), std::string(FORM_CONTENT_TYPE));
	return request;
}

std::string WebRequest::EscapeFormText(const std::string_view text) {
	constexpr char HEX[] = "0123456789ABCDEF";
	std::string escaped;
	for (const char letter : text) {
		const auto byte = static_cast<unsigned char>(letter);
		// ASCII ranges by hand: the process locale must not change what goes on the wire.
		const bool alphanumeric =
		    (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
		if (alphanumeric || letter == '-' || letter == '_' || letter == '.' || letter == '*') {
			escaped += letter;
		} else if (letter == ' ') {
			escaped += '+';
		} else {
			// Works byte by byte: 'ë' is C3 AB in UTF-8 and becomes "%C3%AB", with 0xC3 giving
			// digits 12 and 3.
			escaped += '%';
			escaped += HEX[byte >> 4];
			escaped += HEX[byte & 0x0F];
		}
	}
	return escaped;
}

WebRequest::WebRequest(std::string url, std::string method) : m_State(std::make_shared<State>()) {
	m_State->Request.Url = std::move(url);
	m_State->Request.Method = std::move(method);
}

WebRequest::~WebRequest() = default;
// The source is left without a state, so it can then only be destroyed or assigned to.
WebRequest::WebRequest(WebRequest&& other) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&& other) noexcept = default;

void WebRequest::SetRequestHeader(const std::string_view name, const std::string_view value) {
	if (m_State->Sent) {
		Warn("A header cannot change once the request is sent: " + std::string(name));
		return;
	}
	if (!IsToken(name) || HasLineBreak(value)) {
		// The name is logged only when it is well formed, the value in no case.
		Warn("Refused a malformed header" + (IsToken(name) ? ": " + std::string(name) : std::string()));
		return;
	}
	auto& headers = m_State->Request.Headers;
	// Names match without regard to case, and a match keeps its first spelling and place while
	// taking the new value.
	const auto same = std::find_if(headers.begin(), headers.end(), [&](const auto& header) {
		return std::equal(
		    header.first.begin(), header.first.end(), name.begin(), name.end(), [](const char a, const char b) {
			    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
		    });
	});
	if (same != headers.end()) {
		same->second = std::string(value);
	} else {
		headers.emplace_back(std::string(name), std::string(value));
	}
}

void WebRequest::SetUploadData(std::string body, std::string contentType) {
	if (m_State->Sent) {
		Warn("The body cannot change once the request is sent");
		return;
	}
	m_State->Request.Body = std::move(body);
	m_State->Request.HasBody = true;
	SetRequestHeader("Content-Type", contentType);
}

void WebRequest::SetTimeout(const int seconds) {
	if (m_State->Sent) {
		Warn("The time-out cannot change once the request is sent");
		return;
	}
	// Zero would mean "no limit" to libcurl, so the least is one second.
	m_State->Request.TimeoutSeconds = std::max(1, seconds);
}

void WebRequest::SendWebRequest() {
	State& state = *m_State;
	if (state.Sent) {
		Warn("The request was already sent");
		return;
	}
	state.Sent = true;
	Network::PrepareLibrary();
	// The worker gets copies and a weak pointer. Were it to hold the last strong reference, ~State
	// would run on the worker and try to join itself.
	state.Worker = std::thread([request = state.Request, cancel = state.Cancel, weak = std::weak_ptr<State>(m_State)] {
		Network::TransferOutcome outcome = Network::PerformTransfer(request, *cancel);
		// Cancel is raised only in ~State, so nobody is left to receive an outcome.
		if (outcome.Cancelled) {
			return;
		}
		MainThread::Post([weak, outcome = std::move(outcome)]() mutable {
			// The request may have gone between the post and this call; the outcome is then
			// discarded.
			if (const std::shared_ptr<State> owner = weak.lock()) {
				owner->Outcome = std::move(outcome);
				owner->Done = true;
			}
		});
	});
}

const std::string& WebRequest::Url() const {
	return m_State->Request.Url;
}

const std::string& WebRequest::Method() const {
	return m_State->Request.Method;
}

bool WebRequest::IsSent() const {
	return m_State->Sent;
}

bool WebRequest::IsDone() const {
	return m_State->Done;
}

WebRequest::Result WebRequest::GetResult() const {
	return m_State->Done ? m_State->Outcome.Result : Result::InProgress;
}

long WebRequest::ResponseCode() const {
	return m_State->Done ? m_State->Outcome.ResponseCode : 0;
}

const std::string& WebRequest::Error() const {
	// Needs no check of Done: the text stays empty until the posted closure fills the outcome.
	return m_State->Outcome.Error;
}

const std::string& WebRequest::DownloadText() const {
	return m_State->Outcome.Body;
}
} // namespace Engine

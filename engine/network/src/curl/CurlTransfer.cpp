/*
 * Performs one HTTP transfer on a libcurl easy handle and blocks the calling thread until it ends.
 * PerformTransfer builds the headers, configures the handle and runs it; meanwhile the callbacks
 * gather the body and status line in a Received on its stack and poll the cancel flag. The libcurl
 * code is then mapped to a Result, which an HTTP status of 400 or more turns from success into a
 * protocol error.
 */
#include "curl/CurlTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Engine::Network {
namespace {
using Result = WebRequest::Result;

struct EasyDeleter {
	void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
	void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

// What the callbacks write into while the transfer runs.
struct Received {
	std::string Body;
	std::string StatusLine;
	const std::atomic<bool>* Cancel = nullptr;
};

std::size_t WriteBody(const char* data, const std::size_t size, const std::size_t count, void* user) {
	static_cast<Received*>(user)->Body.append(data, size * count);
	// Any other number than the bytes handed in makes libcurl end the transfer with a write error.
	// The body can come in several pieces, hence the append.
	return size * count;
}

// Keeps the status line of the last answer: after a redirect, the final one's.
std::size_t WriteHeader(const char* data, const std::size_t size, const std::size_t count, void* user) {
	const std::string_view line(data, size * count);
	if (line.starts_with("HTTP/")) {
		// Drops the line ending: in "HTTP/1.1 404 Not Found\r\n" the last kept character is at
		// index 21, so 22 are copied.
		const std::size_t end = line.find_last_not_of("\r\n");
		static_cast<Received*>(user)->StatusLine = std::string(line.substr(0, end + 1));
	}
	return size * count;
}

int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
	// A non-zero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which PerformTransfer
	// reports as Cancelled.
	return static_cast<Received*>(user)->Cancel->load() ? 1 : 0;
}

// Judges the transfer alone: a 404 page that arrived whole is CURLE_OK here. Time-outs, refused
// connections and disallowed protocols all take the default branch.
Result Classify(const CURLcode code) {
	switch (code) {
	case CURLE_OK: return Result::Success;
	case CURLE_TOO_MANY_REDIRECTS: return Result::ProtocolError;
	case CURLE_WRITE_ERROR:
	case CURLE_BAD_CONTENT_ENCODING:
	case CURLE_FILESIZE_EXCEEDED:
	case CURLE_OUT_OF_MEMORY: return Result::DataProcessingError;
	default: return Result::ConnectionError;
	}
}

HeaderList BuildHeaders(const TransferRequest& request) {
	// An empty Expect keeps a body from waiting for a "100 Continue" the server may never send.
	curl_slist* list = curl_slist_append(nullptr, "Expect:");
	for (const auto& [name, value] : request.Headers) {
		// libcurl copies the string, so the temporary may go after the call.
		list = curl_slist_append(list, (name + ": " + value).c_str());
	}
	return HeaderList(list);
}

// libcurl keeps the pointers to received and errorText, so both must outlive the transfer; the URL
// and method strings are copied.
void Configure(CURL* easy, const TransferRequest& request, Received& received, char* errorText) {
	curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
	// Only the web: a URL never reaches files or other protocols, not even through a redirect.
	curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
	curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
	curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
	curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(WebRequest::MAX_REDIRECTS));
	curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
	curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
	curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.TimeoutSeconds));
	// Keeps libcurl from using signals for its time-outs, as transfers run on worker threads.
	curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
	curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
	curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
	curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
	curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader);
	curl_easy_setopt(easy, CURLOPT_HEADERDATA, &received);
	// Progress reporting is off by default, and CheckCancel would then never be called.
	curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
	curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CheckCancel);
	curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &received);
	if (request.Method == "GET") {
		curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
	} else if (request.Method == "POST") {
		curl_easy_setopt(easy, CURLOPT_POST, 1L);
	} else {
		// Replaces only the method word of the request; the block below decides whether a body
		// goes along.
		curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
	}
	if (request.HasBody) {
		// The size must be set before the copy: without it libcurl would measure the body as a C
		// string and stop at its first null character.
		curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
		curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
	}
}
} // namespace

void PrepareLibrary() {
	static std::once_flag once;
	std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

TransferOutcome PerformTransfer(const TransferRequest& request, const std::atomic<bool>& cancel) {
	TransferOutcome outcome;
	const EasyHandle easy(curl_easy_init());
	if (easy == nullptr) {
		outcome.Result = Result::ConnectionError;
		outcome.Error = "The transfer could not be set up";
		return outcome;
	}
	Received received;
	received.Cancel = &cancel;
	// Starts empty, so that an empty text afterwards means libcurl wrote no detail and the general
	// text for the code is used.
	char errorText[CURL_ERROR_SIZE] = {};
	const HeaderList headers = BuildHeaders(request);
	Configure(easy.get(), request, received, errorText);
	// The list is not copied; headers must stay alive until the transfer has ended.
	curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());

	const CURLcode code = curl_easy_perform(easy.get());
	// Read after failures too: it stays 0 when no answer came, and is 302 when the redirects ran
	// out.
	curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &outcome.ResponseCode);
	outcome.Cancelled = code == CURLE_ABORTED_BY_CALLBACK;
	outcome.Result = Classify(code);
	// Kept whatever the result, so the page sent with an error status can still be read.
	outcome.Body = std::move(received.Body);
	if (code != CURLE_OK) {
		outcome.Error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
	} else if (outcome.ResponseCode >= 400) {
		outcome.Result = Result::ProtocolError;
		outcome.Error = received.StatusLine;
	}
	return outcome;
}
} // namespace Engine::Network

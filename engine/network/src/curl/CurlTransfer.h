#pragma once

#include "engine/network/WebRequest.h"

#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Network {
/// What a transfer sends.
struct TransferRequest {
	std::string Url;
	std::string Method;
	std::vector<std::pair<std::string, std::string>> Headers;
	std::string Body;
	bool HasBody = false;
	int TimeoutSeconds = WebRequest::DEFAULT_TIMEOUT_SECONDS;
};

/// What came back.
struct TransferOutcome {
	WebRequest::Result Result = WebRequest::Result::InProgress;
	long ResponseCode = 0;
	std::string Error;
	std::string Body;
	bool Cancelled = false;
};

/// Runs the whole transfer on the calling thread through libcurl; cancel, set from another thread, breaks it off
/// within about a second. The library is initialised once per process, on the first call of PrepareLibrary.
[[nodiscard]] TransferOutcome PerformTransfer(const TransferRequest& request, const std::atomic<bool>& cancel);
/// Call on the main thread before the first transfer starts.
void PrepareLibrary();
} // namespace Engine::Network

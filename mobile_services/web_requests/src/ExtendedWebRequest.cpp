#include "mobile_services/web_requests/ExtendedWebRequest.h"

#include "foundations/core/Debug.h"

#include <charconv>
#include <stdexcept>

namespace Tarvo::MobileToolkit {
namespace {
// What a log line may show of a URL: no credentials, query or fragment, where keys and tokens travel.
std::string WithoutSecrets(const std::string_view url) {
	std::string_view shown = url.substr(0, url.find_first_of("?#"));
	if (const std::size_t scheme = shown.find("://"); scheme != std::string_view::npos) {
		const std::size_t hostStart = scheme + 3;
		const std::size_t at = shown.find('@', hostStart);
		const std::size_t pathStart = shown.find('/', hostStart);
		if (at != std::string_view::npos && at < pathStart) {
			return std::string(shown.substr(0, hostStart)) + std::string(shown.substr(at + 1));
		}
	}
	return std::string(shown);
}

std::string ToText(const ExtendedWebRequest::BlackboardValue& value) {
	return std::visit(
	    [](const auto& held) -> std::string {
		    using Held = std::decay_t<decltype(held)>;
		    if constexpr (std::is_same_v<Held, std::string>) {
			    return held;
		    } else if constexpr (std::is_same_v<Held, bool>) {
			    return held ? "True" : "False";
		    } else {
			    char buffer[32];
			    const auto end = std::to_chars(buffer, buffer + sizeof(buffer), held).ptr;
			    return std::string(buffer, end);
		    }
	    },
	    value);
}
} // namespace

ExtendedWebRequest::ExtendedWebRequest(Engine::WebRequest request, Callback callback)
    : m_WebRequest(std::move(request)), m_Callback(std::move(callback)) {}

void ExtendedWebRequest::SetRequestHeader(const std::string_view key, const std::string_view value) {
	m_WebRequest.SetRequestHeader(key, value);
}

void ExtendedWebRequest::SendWebRequest() {
	m_WebRequest.SendWebRequest();
	m_AsyncOperation = &m_WebRequest;
}

void ExtendedWebRequest::SetBlackboard(const std::string& dataKey, BlackboardValue dataValue) {
	if (!m_Blackboard.emplace(dataKey, std::move(dataValue)).second) {
		throw std::invalid_argument("An item with the same key has already been added. Key: " + dataKey);
	}
}

std::string ExtendedWebRequest::GetBlackboard(const std::string& dataKey) const {
	const auto found = m_Blackboard.find(dataKey);
	if (found == m_Blackboard.end()) {
		throw std::out_of_range("The given key '" + dataKey + "' was not present in the dictionary.");
	}
	return ToText(found->second);
}

bool ExtendedWebRequest::Update() {
	if (!m_WebRequest.IsDone()) {
		return false;
	}
	if (m_WebRequest.GetResult() != Engine::WebRequest::Result::Success) {
		Debug::LogErrorCat("[CorvelPackageParser] Error while processing web request for ",
		                   WithoutSecrets(m_WebRequest.Url()), ": ", m_WebRequest.Error());
	}
	if (m_Callback) {
		m_Callback(*this);
	}
	return true;
}
} // namespace Tarvo::MobileToolkit

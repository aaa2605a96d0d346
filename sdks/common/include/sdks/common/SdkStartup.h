#pragma once

#include "engine/json/Json.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Sdks::Common {
/// The start of an SDK that comes up some time after it is asked to and holds what it receives until then, writing
/// it to its record in order once started.
class SdkStartup {
public:
	explicit SdkStartup(std::string_view sdkName = "") : m_SdkName(sdkName) {}

	/// The first call starts the SDK delaySeconds later (on a later frame) and then runs whenStarted; later calls
	/// change nothing.
	void Start(double delaySeconds, std::function<void()> whenStarted = {});
	[[nodiscard]] bool IsStarting() const { return m_Starting; }
	[[nodiscard]] bool IsStarted() const { return m_Started; }
	/// Written at once when started, else held for the start.
	void Record(Engine::Json entry);

private:
	std::string m_SdkName;
	bool m_Starting = false;
	bool m_Started = false;
	std::vector<Engine::Json> m_Held;
};
} // namespace Sdks::Common

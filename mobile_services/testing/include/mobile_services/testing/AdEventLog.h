#pragma once

#include "engine/core/Subscription.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvo::MobileToolkit::Testing {
/// Every ad flow event and both after-close events, as texts in the order they came: "status Banner Show",
/// "seen Interstitial default none inter count 1", "clicked ...", "closed ...", "after close, ready yes",
/// "after close, rewarded no". Subscribed while it lives.
class AdEventLog {
public:
	/// interleave, when given, is asked before each event for what else happened meanwhile (provider calls).
	explicit AdEventLog(std::function<std::vector<std::string>()> interleave = {});

	/// What came since the last call, oldest first.
	[[nodiscard]] std::vector<std::string> Take();
	/// Forgets what came so far.
	void Clear() { (void)Take(); }

private:
	void Note(const std::string& what);

	std::function<std::vector<std::string>()> m_Interleave;
	std::vector<std::string> m_Seen;
	std::vector<Engine::Subscription> m_Tokens;
};
} // namespace Tarvo::MobileToolkit::Testing

#include "sdks/common/SdkStartup.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/common/SdkScheduler.h"

#include <utility>

namespace Sdks::Common {
void SdkStartup::Start(const double delaySeconds, std::function<void()> whenStarted) {
	if (m_Starting || m_Started) {
		return;
	}
	m_Starting = true;
	// The owner is an SDK's state, which lives for the process; an engine reset drops this work with it.
	SdkScheduler::After(delaySeconds, [this, whenStarted = std::move(whenStarted)] {
		m_Starting = false;
		m_Started = true;
		std::vector<Engine::Json> held = std::move(m_Held);
		m_Held.clear();
		for (Engine::Json& entry : held) {
			SdkRecord::Write(m_SdkName, std::move(entry));
		}
		if (whenStarted) {
			whenStarted();
		}
	});
}

void SdkStartup::Record(Engine::Json entry) {
	if (m_Started) {
		SdkRecord::Write(m_SdkName, std::move(entry));
	} else {
		m_Held.push_back(std::move(entry));
	}
}
} // namespace Sdks::Common

#pragma once

#include "engine/json/Json.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <string_view>
#include <vector>

namespace Sdks::Testing {
/// A fresh engine stepped by hand, with the persistent data folder (and so the record files) in a temporary folder.
class SdkTestEnvironment {
public:
	explicit SdkTestEnvironment(float deltaTime = 0.02f);

	/// Steps whole frames until seconds of real time have passed.
	void StepSeconds(double seconds);
	/// The recorded entries of the SDK whose "call" or "callback" member is name, oldest first.
	[[nodiscard]] static std::vector<Engine::Json> Recorded(std::string_view sdkName, std::string_view name);

	Engine::Testing::TemporaryFolder Folder;
	Engine::Testing::ScopedEnvironment Environment;
	Engine::Testing::TestLoop Loop;
};
} // namespace Sdks::Testing

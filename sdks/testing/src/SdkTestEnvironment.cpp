#include "sdks/testing/SdkTestEnvironment.h"

#include "sdks/common/SdkRecord.h"

#include <cmath>

namespace Sdks::Testing {
namespace {
// Runs before the loop is made, so nothing the reset or a test does writes into the real data folder.
Engine::Testing::ScopedEnvironment& PointDataAt(Engine::Testing::ScopedEnvironment& environment,
                                                const Engine::Testing::TemporaryFolder& folder) {
	environment.Set("BRENK_DATA_DIR", folder.Path().string());
	return environment;
}
} // namespace

SdkTestEnvironment::SdkTestEnvironment(const float deltaTime) : Loop((PointDataAt(Environment, Folder), deltaTime)) {}

void SdkTestEnvironment::StepSeconds(const double seconds) {
	Loop.Step(static_cast<int>(std::ceil(seconds / Loop.DeltaTime() - 1e-6)));
}

std::vector<Engine::Json> SdkTestEnvironment::Recorded(const std::string_view sdkName, const std::string_view name) {
	std::vector<Engine::Json> found;
	for (Engine::Json& entry : Common::SdkRecord::ReadAll(sdkName)) {
		if (entry.GetString("call") == name || entry.GetString("callback") == name) {
			found.push_back(std::move(entry));
		}
	}
	return found;
}
} // namespace Sdks::Testing

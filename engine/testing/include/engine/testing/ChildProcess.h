#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Testing {
/// Runs this test executable again as a new process, only the tests matching gtestFilter, with the current
/// environment plus extraEnvironment ("NAME=value" entries, which win over inherited ones). Waits for it; returns its
/// exit code, or -1 when it could not start or did not exit normally. What a run stored survives only through files.
[[nodiscard]] int RunThisTestInNewProcess(std::string_view gtestFilter,
                                          const std::vector<std::string>& extraEnvironment = {});
} // namespace Engine::Testing

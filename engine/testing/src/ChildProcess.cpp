/*
 * Starts the running executable again with a test filter and a merged environment, then blocks
 * until it ends and turns its wait status into an exit code.
 */
#include "engine/testing/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

extern char** environ;

namespace Engine::Testing {
int RunThisTestInNewProcess(const std::string_view gtestFilter, const std::vector<std::string>& extraEnvironment) {
	// The first entry of a name wins for getenv, so the extra entries go first.
	std::vector<std::string> environment = extraEnvironment;
	for (char** entry = environ; *entry != nullptr; ++entry) {
		environment.emplace_back(*entry);
	}
	std::vector<char*> envp;
	for (std::string& entry : environment) {
		// Points into the strings of environment, which must not change until the spawn is done.
		envp.push_back(entry.data());
	}
	// Both envp and argv have to end with a null pointer.
	envp.push_back(nullptr);
	std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
	std::string filter = "--gtest_filter=" + std::string(gtestFilter);
	char* argv[] = {self.data(), filter.data(), nullptr};
	pid_t child = 0;
	if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
		return -1;
	}
	int status = 0;
	// A child killed by a signal has no exit code.
	if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
		return -1;
	}
	return WEXITSTATUS(status);
}
} // namespace Engine::Testing

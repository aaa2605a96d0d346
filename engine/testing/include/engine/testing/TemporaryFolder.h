#pragma once

#include <filesystem>

namespace Engine::Testing {
/// A fresh empty folder under the system's temporary folder, removed with everything in it when this dies.
class TemporaryFolder {
public:
	TemporaryFolder();
	~TemporaryFolder();
	TemporaryFolder(const TemporaryFolder&) = delete;
	TemporaryFolder& operator=(const TemporaryFolder&) = delete;

	[[nodiscard]] const std::filesystem::path& Path() const { return m_Path; }

private:
	std::filesystem::path m_Path;
};
} // namespace Engine::Testing

/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "engine/testing/TemporaryFolder.h"

#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace Engine::Testing {
TemporaryFolder::TemporaryFolder() {
	std::string pattern = (std::filesystem::temp_directory_path() / "brenk-test-XXXXXX").string();
	// mkdtemp replaces the six X characters in place, so pattern holds the real path afterwards.
	if (mkdtemp(pattern.data()) == nullptr) {
		throw std::runtime_error("cannot create a temporary folder");
	}
	m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
	// The error_code overload keeps a failed removal from throwing filesystem_error out of the
	// destructor.
	std::error_code ignored;
	std::filesystem::remove_all(m_Path, ignored);
}
} // namespace Engine::Testing

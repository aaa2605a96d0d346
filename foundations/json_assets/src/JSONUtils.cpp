/*
 * Writes text to a file byte for byte, replacing old content and creating missing parent folders.
 */
#include "foundations/json_assets/JSONUtils.h"

#include <fstream>

namespace Tarvo::JSONAssets {
void JSONUtils::WriteText(const std::string& text, const std::filesystem::path& path) {
	if (path.has_parent_path()) {
		std::filesystem::create_directories(path.parent_path());
	}
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	file << text;
	// Closing flushes the buffer, so the check below also sees late write errors.
	file.close();
	if (!file) {
		throw std::runtime_error("Could not write " + path.string());
	}
}
} // namespace Tarvo::JSONAssets

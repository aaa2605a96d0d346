#include "FuzzCheck.h"
#include "engine/resources/Resources.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {
namespace fs = std::filesystem;

constexpr std::string_view SECRET = "kept outside the Resources folder";

void Write(const fs::path& file, const std::string_view content) {
	fs::create_directories(file.parent_path());
	std::ofstream(file, std::ios::binary) << content;
}

// An assets root of its own inside the temporary folder, with files inside Resources and a secret beside it and above.
void MakeAssets() {
	static const bool made = [] {
		std::string folder = (fs::temp_directory_path() / "brenk-resources-fuzz-XXXXXX").string();
		FUZZ_CHECK(mkdtemp(folder.data()) != nullptr);
		const fs::path root(folder);
		Write(root / "Secret.txt", SECRET);
		Write(root / "assets" / "Secret.txt", SECRET);
		Write(root / "assets" / "Secret.png", SECRET);
		Write(root / "assets" / "Resources" / "Levels" / "Level1.txt", "a;b\nc;d");
		Write(root / "assets" / "Resources" / "Tuning.json", "{\"x\": 1}");
		Write(root / "assets" / "Resources" / "Sprites" / "Coin.png", "PNG");
		setenv("BRENK_ASSETS_DIR", (root / "assets").c_str(), 1);
		Engine::Resources::ResetForTests();
		return true;
	}();
	(void)made;
}
} // namespace

// A resource name, then after a line feed an extension: whatever loads lies inside the Resources folder, and nothing
// throws.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
	MakeAssets();
	const std::string_view input(reinterpret_cast<const char*>(data), size);
	const std::size_t split = input.find('\n');
	const std::string_view name = input.substr(0, split);
	const std::string_view extension = split == std::string_view::npos ? ".txt" : input.substr(split + 1);
	if (const std::optional<std::string> text = Engine::Resources::LoadText(name)) {
		FUZZ_CHECK(*text != SECRET);
	}
	if (const std::optional<std::vector<uint8_t>> bytes = Engine::Resources::LoadBytes(name, extension)) {
		FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()) != SECRET);
	}
	(void)Engine::Resources::LoadJson(name);
	for (const Engine::TextResource& resource : Engine::Resources::LoadAllText(name)) {
		FUZZ_CHECK(resource.Text != SECRET);
	}
	return 0;
}

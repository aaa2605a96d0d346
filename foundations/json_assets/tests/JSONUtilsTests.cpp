/*
 * Tests the JSON helpers through a small record that reads and writes its own members. One test
 * parses text directly, one writes files and parses the result back, and one loads resources from
 * a temporary folder named by an environment variable. Together they separate the outcomes:
 * malformed JSON throws, while a missing resource gives an empty optional.
 */
#include "foundations/json_assets/JSONUtils.h"

#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using Tarvo::JSONAssets::JSONUtils;

namespace {
struct Manifest {
	std::string platform = "none";
	bool analytics = false;
	int version = 1;

	// Each current value is passed as the fallback, so a member absent from the JSON leaves the
	// field as it was.
	void FromJson(const Engine::Json& json) {
		platform = json.GetString("platform", platform);
		analytics = json.GetBool("analytics", analytics);
		version = json.GetInt("version", version);
	}
	[[nodiscard]] Engine::Json ToJson() const {
		Engine::Json json = Engine::Json::MakeObject();
		json.Set("platform", platform);
		json.Set("analytics", analytics);
		json.Set("version", version);
		return json;
	}
};

// A file that cannot be opened gives an empty string, so a failed write shows up as a text
// mismatch.
std::string ReadFile(const std::filesystem::path& path) {
	std::ifstream file(path);
	std::stringstream text;
	text << file.rdbuf();
	return text.str();
}
} // namespace

TEST(JSONUtils, FillsRecordsByMemberName) {
	const Manifest manifest = JSONUtils::ParseText<Manifest>(R"({"version": 3, "unknown": [1], "platform": "max"})");
	EXPECT_EQ(manifest.platform, "max");
	EXPECT_EQ(manifest.version, 3);
	EXPECT_FALSE(manifest.analytics) << "a missing member keeps the default";
	EXPECT_THROW((void)JSONUtils::ParseText<Manifest>("{\"version\": "), std::invalid_argument);
}

TEST(JSONUtils, WritesRecordsCompactOrIndentedIntoNewFolders) {
	const Engine::Testing::TemporaryFolder folder;
	const std::filesystem::path path = folder.Path() / "TarvoConfig" / "Resources" / "Tarvo_LocalConfig.json";
	Manifest manifest;
	manifest.platform = "max";
	JSONUtils::Serialize(manifest, path, false);
	// The exact text also pins the member order, which follows the Set calls in ToJson.
	EXPECT_EQ(ReadFile(path), R"({"platform":"max","analytics":false,"version":1})");
	manifest.version = 2;
	JSONUtils::Serialize(manifest, path, true);
	const std::string indented = ReadFile(path);
	EXPECT_NE(indented.find('\n'), std::string::npos);
	const Manifest back = JSONUtils::ParseText<Manifest>(indented);
	EXPECT_EQ(back.version, 2);
	EXPECT_EQ(back.platform, "max");
	// The first Serialize created TarvoConfig as a folder, so opening that path as a file fails
	// and WriteText throws.
	EXPECT_THROW(JSONUtils::Serialize(manifest, folder.Path() / "TarvoConfig", false), std::runtime_error)
	    << "a folder in the way";
}

TEST(JSONUtils, ParsesTextResourcesAndNothingElse) {
	const Engine::Testing::TemporaryFolder assets;
	Engine::Testing::ScopedEnvironment environment;
	environment.Set("BRENK_ASSETS_DIR", assets.Path().string());
	Engine::Resources::ResetForTests();
	std::filesystem::create_directories(assets.Path() / "Resources" / "TarvoConfig");
	// The temporary stream closes at the end of the statement, so the file is complete before it
	// is parsed.
	std::ofstream(assets.Path() / "Resources" / "TarvoConfig" / "Manifest.json")
	    << R"({"platform": "max", "version": 4})";
	std::ofstream(assets.Path() / "Resources" / "Broken.json") << R"({"platform": )";

	const std::optional<Manifest> manifest = JSONUtils::ParseAsset<Manifest>("TarvoConfig/Manifest");
	// Stops the test here when nothing was loaded, because the next lines dereference the
	// optional.
	ASSERT_TRUE(manifest.has_value());
	EXPECT_EQ(manifest->platform, "max");
	EXPECT_EQ(manifest->version, 4);
	// The same path loaded a moment ago, so only the flag makes this result empty.
	EXPECT_FALSE(JSONUtils::ParseAsset<Manifest>("TarvoConfig/Manifest", false).has_value()) << "not a resource path";
	EXPECT_THROW((void)JSONUtils::ParseAsset<Manifest>("Broken"), std::invalid_argument);
	const Engine::Testing::LogCapture capture;
	EXPECT_FALSE(JSONUtils::ParseAsset<Manifest>("Missing").has_value());
	// Runs while the variable and the folder still exist; locals are destroyed only afterwards, in
	// reverse order.
	Engine::Resources::ResetForTests();
}

/*
 * Checks conversions, refusals, name splitting and joining against a fixed data folder,
 * /game/data. The fixture swaps that process-wide setting in before each test and puts the earlier
 * one back afterwards, so the expected full paths do not depend on the environment. Most refusals
 * are compared by message, through a helper that builds one path form from text.
 */
#include "foundations/paths/AssetPath.h"
#include "foundations/paths/FullPath.h"
#include "foundations/paths/ShortPath.h"
#include "foundations/paths/TvfPaths.h"

#include <gtest/gtest.h>

using namespace Tarvo::Core::Commons;

namespace {
// Each test sees the same data folder, whatever ran before.
class TvfPathTest : public testing::Test {
protected:
	void SetUp() override {
		// Copied into the member, because DataFolder returns a reference to the very string the
		// next line overwrites.
		m_Previous = TvfPath::DataFolder();
		TvfPath::SetDataFolder("/game/data");
	}
	void TearDown() override { TvfPath::SetDataFolder(m_Previous); }

private:
	std::string m_Previous;
};

// Only std::invalid_argument becomes text; another exception type escapes and fails the test.
template <typename Path> std::string Error(const std::string& text) {
	try {
		(void)Path(text);
	} catch (const std::invalid_argument& error) {
		return error.what();
	}
	return "no error";
}
} // namespace

TEST_F(TvfPathTest, ConvertsBetweenTheThreeForms) {
	const AssetPath asset = "Assets/Tarvo/Modules/x.json";
	EXPECT_EQ(asset.ToShortPath().ToString(), "Tarvo/Modules/x.json");
	EXPECT_EQ(asset.ToFullPath().ToString(), "/game/data/Tarvo/Modules/x.json");
	const ShortPath shortPath = "Tarvo/Modules/x.json";
	EXPECT_EQ(shortPath.ToFullPath().ToString(), "/game/data/Tarvo/Modules/x.json");
	EXPECT_EQ(shortPath.ToAssetPath().ToString(), "Assets/Tarvo/Modules/x.json");
	const FullPath full = "/game/data/Tarvo/Modules/x.json";
	EXPECT_EQ(full.ToShortPath().ToString(), "Tarvo/Modules/x.json");
	EXPECT_EQ(full.ToAssetPath().ToString(), "Assets/Tarvo/Modules/x.json");
	// Binds through the conversion operator, so a path can go wherever a string reference is
	// wanted.
	const std::string& asText = shortPath;
	EXPECT_EQ(asText, "Tarvo/Modules/x.json");
}

TEST_F(TvfPathTest, RefusesPathsOfTheWrongForm) {
	EXPECT_EQ(Error<AssetPath>("Tarvo/x.json"), "Invalid AssetPath exception: doesn't start with Assets");
	EXPECT_EQ(Error<ShortPath>("Assets/x.json"), "Invalid ShortPath exception: should not start with Assets");
	EXPECT_EQ(Error<ShortPath>("AssetsBackup/x"), "Invalid ShortPath exception: should not start with Assets");
	EXPECT_EQ(Error<AssetPath>("Assets"), "no error");
	// Six characters pass the constructor but fall short of the seven in "Assets/", so the
	// conversion throws.
	EXPECT_THROW((void)AssetPath("Assets").ToShortPath(), std::out_of_range);
	// Nothing is replaced here; elsewhere/x.json reaches the AssetPath constructor without the
	// prefix.
	EXPECT_THROW((void)FullPath("/elsewhere/x.json").ToAssetPath(), std::invalid_argument) << "outside the data folder";
	EXPECT_EQ(FullPath("\\game\\x").ToShortPath().ToString(), "game\\x") << "one leading separator goes";
}

TEST_F(TvfPathTest, NamesFilesAndFolders) {
	// Mixes both separators on purpose: the last of either kind splits the path.
	const ShortPath path = "Tarvo\\Modules/sub/file.name.json";
	EXPECT_EQ(path.FileName(), "file.name.json");
	EXPECT_EQ(path.FileNameWithoutExtensions(), "file.name");
	EXPECT_EQ(path.DirectoryName(), "Tarvo\\Modules/sub");
	EXPECT_EQ(ShortPath("plain").DirectoryName(), "");
	// Keeping the root tells this case from a bare name, whose directory is empty.
	EXPECT_EQ(FullPath("/file").DirectoryName(), "/");
}

TEST_F(TvfPathTest, TakesTheResourceNameAfterTheLastResourcesFolder) {
	EXPECT_EQ(ShortPath("TarvoConfig/Resources/Tarvo_LocalConfig.json").ResourcePath(), "Tarvo_LocalConfig");
	EXPECT_EQ(ShortPath("a/Resources/b/Resources/c/d.txt").ResourcePath(), "d");
	// The lower-case folder must not match, so a normal return counts as a failure.
	try {
		(void)ShortPath("a/resources/d.txt").ResourcePath();
		ADD_FAILURE() << "did not raise";
	} catch (const std::invalid_argument& error) {
		EXPECT_STREQ(error.what(), "Cannot cast to ResourcePath, there's no occurence of Resources in the path");
	}
}

TEST_F(TvfPathTest, JoinsTheStandardFolders) {
	EXPECT_EQ(TvfPaths::BASE.ToString(), "Tarvo/");
	EXPECT_EQ(TvfPaths::ACTIVE_PLUGINS.ToString(), "Tarvo/Plugins/Active");
	EXPECT_EQ(TvfPaths::GetModuleDirectory("Ads").ToString(), "Tarvo/Modules/Ads");
	EXPECT_EQ(TvfPaths::GetPluginsPlatformDirectory(TvfBuildPlatform::Android).ToString(), "Tarvo/Plugins/Android");
	EXPECT_EQ(TvfPaths::GetPluginsPlatformDirectory(TvfBuildPlatform::iOS).ToString(), "Tarvo/Plugins/iOS");
	EXPECT_EQ(TvfPath::Join("Tarvo/", "x"), "Tarvo/x");
	EXPECT_EQ(TvfPath::Join("Tarvo", "/abs"), "/abs");
	EXPECT_EQ(TvfPath::Join("", "x"), "x");
	// The trailing slash of BASE survives the join.
	EXPECT_EQ(TvfPaths::BASE.ToFullPath().ToString(), "/game/data/Tarvo/");
}

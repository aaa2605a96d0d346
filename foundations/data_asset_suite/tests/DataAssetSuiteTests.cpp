/*
 * Checks asset lists, on-demand fields and path conversion against small JSON files written to a
 * temporary folder. The fixture points the engine's resources at that folder, and the tests load
 * real assets from it through Engine::Resources. Asynchronous results arrive only when a test
 * steps the loop, so the state before and after delivery can both be checked.
 */
#include "foundations/data_asset_suite/DataAssetList.h"

#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Tarvo::DataAssetSuite {
namespace {
struct Tuning {
	int Value = 0;
	static void FromJson(const Engine::Json& json, Tuning& tuning) { tuning.Value = json.GetInt("Value"); }
};

// An asset with three on-demand fields, enough to cover an authored info, an absent one and one of
// the wrong kind.
class Skin final : public DataAssetExtended {
public:
	// Registering before parsing works because the base keeps the addresses of the infos, which
	// FromJson fills later.
	Skin() {
		RegisterLoadOnDemand({"Preview"}, m_PreviewInfo, Preview);
		RegisterLoadOnDemand({"Icon"}, m_IconInfo, Icon);
		RegisterLoadOnDemand({"Sound"}, m_SoundInfo, Sound);
	}
	OnDemandResource<Tuning> Preview;
	OnDemandResource<Tuning> Icon;
	OnDemandResource<Tuning> Sound;

	static void FromJson(const Engine::Json& json, Skin& skin) {
		DataAssetExtended::FromJson(json, skin);
		skin.m_PreviewInfo = ReadInfo(json, "m_PreviewInfo");
		skin.m_IconInfo = ReadInfo(json, "m_IconInfo");
		skin.m_SoundInfo = ReadInfo(json, "m_SoundInfo");
	}

private:
	std::optional<LoadOnDemandInfo> m_PreviewInfo;
	std::optional<LoadOnDemandInfo> m_IconInfo;
	std::optional<LoadOnDemandInfo> m_SoundInfo;
};

class SkinList final : public DataAssetList<Skin> {
public:
	[[nodiscard]] std::vector<const Skin*> GetOrderedObjectList() const override {
		std::vector<const Skin*> ordered = m_ObjectList;
		// Nulls must go before the sort, since the comparison reads FileName through each pointer.
		std::erase(ordered, nullptr);
		std::sort(ordered.begin(), ordered.end(),
		          [](const Skin* a, const Skin* b) { return a->FileName < b->FileName; });
		return ordered;
	}
};

class DataAssetSuiteTest : public ::testing::Test {
protected:
	DataAssetSuiteTest() {
		m_Environment.Set("BRENK_ASSETS_DIR", (m_Folder.Path() / "assets").string());
		Engine::Resources::ResetForTests();
		Write("Skins/Red", R"({"FileName": "Red",
			"m_PreviewInfo": {"EditorGUID": "0f3a", "ResourcePath": "Big/RedPreview"},
			"m_IconInfo": {"EditorGUID": "77b1", "ResourcePath": "Big/RedIcon"}})");
		Write("Skins/RedCopy", R"({"FileName": "Red"})");
		Write("Skins/Blue", R"({"FileName": "Blue"})");
		Write("Big/RedPreview", R"({"Value": 11})");
		Write("Big/RedIcon", R"({"Value": 22})");
		// Six entries, three of them null: indexes 0 and 1 name resources that were not written,
		// and index 5 is a number. Red at 3 and RedCopy at 4 share the FileName "Red", so a lookup
		// has a duplicate to choose from.
		Write("Skins", R"({"m_ObjectList": ["Skins/Missing", "Skins/RedCopy2", "Skins/Blue", "Skins/Red",
			"Skins/RedCopy", 4]})");
	}
	// The body runs before the members are destroyed, so the reset happens while the folder and
	// the environment setting still exist.
	~DataAssetSuiteTest() override { Engine::Resources::ResetForTests(); }

	void Write(const std::string& name, const std::string& json) const {
		const std::filesystem::path file = m_Folder.Path() / "assets" / "Resources" / (name + ".json");
		std::filesystem::create_directories(file.parent_path());
		// The temporary stream closes at the end of the statement, so the file is complete before
		// a test loads it.
		std::ofstream(file) << json;
	}

	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
	Engine::Testing::TestLoop m_Loop;
	Engine::Testing::LogCapture m_Log;
};

TEST_F(DataAssetSuiteTest, ListsFindTheFirstLoadedEntryWithTheExactName) {
	const SkinList* list = Engine::Resources::Load<SkinList>("Skins");
	ASSERT_NE(list, nullptr);
	ASSERT_EQ(list->ObjectList().size(), 6u);
	EXPECT_EQ(list->ObjectList()[0], nullptr);
	EXPECT_EQ(list->ObjectList()[5], nullptr);
	const Skin* red = Engine::Resources::Load<Skin>("Skins/Red");
	// Comparing addresses tells Red from RedCopy, and relies on a repeated Load of one name giving
	// the same object.
	EXPECT_EQ(list->GetObjectByName("Red"), red);
	EXPECT_EQ(list->GetObjectByName("Blue"), list->ObjectList()[2]);
	EXPECT_EQ(list->GetObjectByName("red"), nullptr);
	EXPECT_EQ(list->GetObjectByName(""), nullptr);
	const std::vector<const Skin*> ordered = list->GetOrderedObjectList();
	// The two assets named "Red" compare equal and std::sort is not stable, so only the size and
	// the first entry are checked.
	ASSERT_EQ(ordered.size(), 3u);
	EXPECT_EQ(ordered[0]->FileName, "Blue");
}

TEST_F(DataAssetSuiteTest, OnDemandFieldsLoadAndUnloadByName) {
	const Skin& red = *Engine::Resources::Load<Skin>("Skins/Red");
	EXPECT_EQ(red.Preview.Get(), nullptr);
	red.Load("", false);
	ASSERT_NE(red.Preview.Get(), nullptr);
	ASSERT_NE(red.Icon.Get(), nullptr);
	EXPECT_EQ(red.Preview.Get()->Value, 11);
	EXPECT_EQ(red.Icon.Get()->Value, 22);
	EXPECT_EQ(red.Sound.Request(), nullptr) << "a field without info is skipped";

	// Unloading by name must leave the other loaded field alone; the empty name afterwards clears
	// the rest.
	red.Unload("Icon");
	EXPECT_EQ(red.Icon.Get(), nullptr);
	EXPECT_NE(red.Preview.Get(), nullptr);
	red.Unload("");
	EXPECT_EQ(red.Preview.Get(), nullptr);

	red.Load("Nothing", false);
	EXPECT_EQ(m_Log.Count(Engine::LogType::Warning, "[DataAssetExtended] Red has no on-demand field named Nothing"), 1);
}

TEST_F(DataAssetSuiteTest, AsynchronousLoadsFinishAtTheStartOfTheNextFrame) {
	const Skin& red = *Engine::Resources::Load<Skin>("Skins/Red");
	red.Load("Icon", true);
	// Holding the request lets the test watch isDone change on the same object the queued work
	// fills.
	const std::shared_ptr<const ResourceRequest<Tuning>> request = red.Icon.Request();
	ASSERT_NE(request, nullptr);
	EXPECT_FALSE(request->isDone);
	EXPECT_EQ(red.Icon.Get(), nullptr);
	EXPECT_EQ(red.Preview.Request(), nullptr);
	m_Loop.Step();
	EXPECT_TRUE(request->isDone);
	ASSERT_NE(red.Icon.Get(), nullptr);
	EXPECT_EQ(red.Icon.Get()->Value, 22);

	// Unloaded before delivery: the late result goes to the dropped request, not the field.
	red.Load("Preview", true);
	red.Unload("Preview");
	m_Loop.Step();
	EXPECT_EQ(red.Preview.Get(), nullptr);
}

TEST_F(DataAssetSuiteTest, MissingResourcesLoadAsNull) {
	// Covers two failures: a path with no file behind it, and an info that is text instead of an
	// object.
	Write("Skins/Green", R"({"FileName": "Green",
		"m_PreviewInfo": {"ResourcePath": "Big/Gone"}, "m_IconInfo": "not an object"})");
	const Skin& green = *Engine::Resources::Load<Skin>("Skins/Green");
	green.Load("", false);
	// A finished request with a null asset marks a missing resource; a load still waiting has
	// isDone false.
	ASSERT_NE(green.Preview.Request(), nullptr);
	EXPECT_TRUE(green.Preview.Request()->isDone);
	EXPECT_EQ(green.Preview.Get(), nullptr);
	// The text info reads as absent, so no load was started and there is no request at all.
	EXPECT_EQ(green.Icon.Request(), nullptr);
}

TEST(AssetToResourcePath, KeepsFoldersBelowTheFirstResourcesFolder) {
	const struct Case {
		const char* Path;
		const char* Expected;
	} cases[] = {
	    {"Assets/Data/Resources/Skins/red.asset", "Skins/red"},
	    {"Assets/Data/red.asset", "Assets/Data/red.asset"},
	    {"A/Resources/B/Resources/c.d.asset", "B/Resources/c.d"},
	    {"Resources/x.png", "x"},
	};
	// In the third case the first folder match is at 2, so the result starts at 12 and runs to the
	// last dot at 27: 15 characters, keeping the inner folder and the inner dot.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Path);
		EXPECT_EQ(DataAssetExtended::AssetToResourcePath(c.Path), c.Expected);
	}
	// Here there is no dot at all; in the next path the only dot belongs to a folder before
	// "Resources/".
	EXPECT_THROW((void)DataAssetExtended::AssetToResourcePath("Assets/Resources/noext"), std::out_of_range);
	EXPECT_THROW((void)DataAssetExtended::AssetToResourcePath("Assets/my.data/Resources/red"), std::out_of_range);
}
} // namespace
} // namespace Tarvo::DataAssetSuite

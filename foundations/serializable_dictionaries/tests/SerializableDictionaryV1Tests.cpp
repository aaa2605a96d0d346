/*
 * Exercises the V1 table through its named subclasses, playing the asset serialiser's part by
 * hand. A load is imitated by filling keys and values and calling OnAfterLoad, a store by calling
 * OnBeforeStore and reading the two arrays back. Between these, the tests use the map operations
 * and check the errors raised, including those of a table that has no map yet. The sprite and clip
 * tests write small files into a temporary assets folder, so that values can be turned into
 * resource names and loaded again.
 */
#include "foundations/serializable_dictionaries/SerializableDictionaryV1.h"

#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

using Engine::LogType;
using Engine::Testing::LogCapture;
using Tarvo::SerializableDictionaries::V1::StringAudioDictionary;
using Tarvo::SerializableDictionaries::V1::StringGradientDictionary;
using Tarvo::SerializableDictionaries::V1::StringIntDictionary;
using Tarvo::SerializableDictionaries::V1::StringSpriteDictionary;
using Tarvo::SerializableDictionaries::V1::StringStringDictionary;

namespace {
// Sorts the pairs by key, because the table enumerates in the unspecified order of a hash map.
std::map<std::string, int> Contents(const StringIntDictionary& table) {
	return std::map<std::string, int>(table.begin(), table.end());
}

// What the asset serialiser does on a load: fill the stored arrays, then call the hook.
void Load(Engine::IStoreHooks& hooks, StringIntDictionary& table, std::vector<std::string> keys,
          std::vector<int> values) {
	// Assigning engages both optionals and replaces whatever an earlier store left in them.
	table.keys = std::move(keys);
	table.values = std::move(values);
	// Called through the interface, as a serialiser that knows only IStoreHooks would; hooks and
	// table are the same object in each test.
	hooks.OnAfterLoad();
}
} // namespace

TEST(SerializableDictionaryV1, LoadsTheLastOfARepeatedKeyAndStoresTheCollapsedTable) {
	std::unique_ptr<StringIntDictionary> table = StringIntDictionary::New<StringIntDictionary>();
	// The pairs are assigned in order: a=1, b=2, then a=3 overwrites the first, which leaves two
	// entries.
	Load(*table, *table, {"a", "b", "a"}, {1, 2, 3});
	EXPECT_EQ(Contents(*table), (std::map<std::string, int>{{"a", 3}, {"b", 2}}));
	EXPECT_EQ(table->Count(), 2);
	EXPECT_FALSE(table->keys.has_value()) << "the arrays are dropped after a load";
	EXPECT_FALSE(table->values.has_value());

	table->OnBeforeStore();
	ASSERT_TRUE(table->keys && table->values);
	ASSERT_EQ(table->keys->size(), 2u);
	ASSERT_EQ(table->values->size(), 2u);
	// The array order is unspecified, so each stored key is looked up in the map and compared with
	// the value at the same index.
	for (size_t i = 0; i < 2; ++i) {
		EXPECT_EQ((*table)[(*table->keys)[i]], (*table->values)[i]);
	}
	// Set changes the map alone; the arrays are rewritten only by the next store.
	table->Set("c", 4);
	EXPECT_EQ(table->keys->size(), 2u) << "the arrays stay as stored until the next load";
}

TEST(SerializableDictionaryV1, ComparesPairsByKeyAlone) {
	std::unique_ptr<StringIntDictionary> table = StringIntDictionary::New<StringIntDictionary>();
	table->Add("k", 1);
	EXPECT_TRUE(table->Contains({"k", 99}));
	// The pair type is spelled out because a bare {"k", 99} could also build a std::string from a
	// pointer and a length, which would make the call ambiguous between the two Remove overloads.
	EXPECT_TRUE(table->Remove(std::pair<std::string, int>{"k", 99}));
	EXPECT_FALSE(table->ContainsKey("k"));
	EXPECT_FALSE(table->Remove("k"));
}

TEST(SerializableDictionaryV1, BehavesAsAMap) {
	std::unique_ptr<StringStringDictionary> table = StringStringDictionary::New<StringStringDictionary>();
	EXPECT_EQ(table->Count(), 0);
	table->Add({"banner", "id-1"});
	table->Set("banner", "id-2");
	table->Set("inter", "id-3");
	EXPECT_EQ((*table)["banner"], "id-2");
	EXPECT_THROW(table->Add("inter", "x"), std::invalid_argument);
	EXPECT_EQ((*table)["inter"], "id-3") << "a failed add changes nothing";
	// Unlike the subscript of std::unordered_map, this one is const and raises instead of
	// inserting a default value.
	EXPECT_THROW((void)(*table)["missing"], std::out_of_range);
	std::string value;
	EXPECT_TRUE(table->TryGetValue("inter", value));
	EXPECT_EQ(value, "id-3");
	EXPECT_FALSE(table->TryGetValue("missing", value));
	// Each Keys() call makes its own view, but both run over the same map, so the begin and end
	// iterators belong together. The keys are then sorted to get a fixed order.
	std::vector<std::string> keys(table->Keys().begin(), table->Keys().end());
	std::sort(keys.begin(), keys.end());
	EXPECT_EQ(keys, (std::vector<std::string>{"banner", "inter"}));
	EXPECT_FALSE(table->IsReadOnly());
	ASSERT_NE(table->AsDictionary(), nullptr);
	table->AsDictionary()->emplace("direct", "id-4");
	EXPECT_EQ(table->Count(), 3) << "AsDictionary is the live map";
	// Five slots are more than the three pairs need, so the error below cannot come from a short
	// array. That matters because std::invalid_argument is itself a std::logic_error.
	std::vector<std::pair<std::string, std::string>> target(5);
	EXPECT_THROW(table->CopyTo(&target, 0), std::logic_error);
	table->Clear();
	EXPECT_EQ(table->Count(), 0);
	EXPECT_THROW(table->CopyTo(&target, 0), std::logic_error) << "even when empty";
}

TEST(SerializableDictionaryV1, RaisesWithoutAMapUntilAStoreCreatesOne) {
	// Plain construction skips New, so the table starts without a map.
	StringIntDictionary plain;
	EXPECT_THROW((void)plain.Count(), std::logic_error);
	EXPECT_THROW(plain.Set("a", 1), std::logic_error);
	EXPECT_EQ(plain.AsDictionary(), nullptr);
	// Planted to show that OnBeforeStore returns early when it has to create the map, before it
	// would replace the arrays.
	plain.keys = std::vector<std::string>{"kept"};
	LogCapture capture;
	plain.OnBeforeStore();
	EXPECT_EQ(capture.Count(LogType::Error, "Null dictionary, creating new one to avoid errors"), 1);
	EXPECT_EQ(capture.Entries().size(), 1u);
	EXPECT_EQ(plain.Count(), 0);
	// An optional equals a vector only when it holds one with the same elements, so this also
	// proves that the array is still there.
	EXPECT_EQ(plain.keys, std::vector<std::string>{"kept"}) << "the arrays are left as they are";
	plain.Set("a", 1);
	EXPECT_EQ(plain["a"], 1);
}

TEST(SerializableDictionaryV1, LoadsDamagedArraysUpToTheShorterOne) {
	StringIntDictionary table;
	LogCapture capture;
	// Three keys meet one value, so only index 0 is paired, and the mismatch is logged once for
	// the whole load.
	Load(table, table, {"a", "b", "c"}, {1});
	EXPECT_EQ(Contents(table), (std::map<std::string, int>{{"a", 1}}));
	EXPECT_EQ(capture.CountContaining(LogType::Error, "[SerializableDictionary]"), 1);
	// The hook builds a fresh map and swaps it in, so "a" from the previous load does not survive.
	Load(table, table, {}, {});
	EXPECT_EQ(table.Count(), 0);
	table.keys.reset();
	table.values.reset();
	table.OnAfterLoad();
	EXPECT_EQ(table.Count(), 0) << "absent arrays load as an empty table";
}

TEST(SerializableDictionaryV1, StoresEngineValuesThroughTheNamedTables) {
	std::unique_ptr<StringGradientDictionary> gradients = StringGradientDictionary::New<StringGradientDictionary>();
	gradients->Set("sky", Engine::Gradient{});
	// The store copies the map into the arrays, and the load then rebuilds the map from those
	// arrays alone.
	gradients->OnBeforeStore();
	gradients->OnAfterLoad();
	EXPECT_TRUE(gradients->ContainsKey("sky"));
	EXPECT_EQ(gradients->Count(), 1);
}

namespace {
// A blank PNG of the size at <assets>/Resources/<name>.png.
void WritePng(const std::filesystem::path& assets, const std::string& name, const int width, const int height) {
	const std::filesystem::path file = assets / "Resources" / (name + ".png");
	// The name may contain a folder, as in "Icons/DictionaryCoin", so the parent is created along
	// with Resources.
	std::filesystem::create_directories(file.parent_path());
	const std::vector<std::uint8_t> png =
	    Engine::Texture2D(width, height, Engine::TextureFormat::RGBA32, false).EncodeToPNG();
	// Binary mode keeps the bytes from being altered by newline translation on platforms that do
	// it.
	std::ofstream(file, std::ios::binary)
	    .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// What the asset serialiser does with sprite references: it writes each sprite's resource name and loads it back by
// that name.
template <typename T> std::vector<std::string> ResourceNames(const std::vector<std::shared_ptr<T>>& assets) {
	// One name per asset, with an empty one for null, so the indices still match those of the keys
	// array.
	std::vector<std::string> names;
	for (const std::shared_ptr<T>& asset : assets) {
		names.push_back(asset != nullptr ? asset->name() : "");
	}
	return names;
}
// The reverse of ResourceNames: an empty name becomes a null asset without asking the loader, and
// positions are kept.
template <typename T> std::vector<std::shared_ptr<T>> LoadedByName(const std::vector<std::string>& names) {
	std::vector<std::shared_ptr<T>> assets;
	for (const std::string& name : names) {
		assets.push_back(name.empty() ? nullptr : T::Load(name));
	}
	return assets;
}

// A mono 16-bit PCM wave of frames samples at 8 kHz.
void WriteWave(const std::filesystem::path& assets, const std::string& name, const std::uint32_t frames) {
	const std::filesystem::path path = assets / "Resources" / (name + ".wav");
	std::filesystem::create_directories(path.parent_path());
	std::vector<std::uint8_t> bytes;
	// Appends the low size bytes of value, lowest first, as the wave format requires: 8000 is
	// 0x1F40, so four bytes give 40 1F 00 00.
	const auto put = [&bytes](const std::uint32_t value, const int size) {
		for (int i = 0; i < size; ++i) {
			bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
		}
	};
	// Copies exactly four characters, which is why "fmt " carries a trailing space.
	const auto tag = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
	tag("RIFF");
	// The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
	// for the data header make 36, plus two bytes per sample. With 800 frames it is 1636.
	put(36 + frames * 2, 4);
	tag("WAVE");
	tag("fmt ");
	// The format chunk has a 16-byte body: PCM, one channel, 8000 samples a second, 8000 * 2 =
	// 16000 bytes a second, 2 bytes per frame and 16 bits per sample.
	put(16, 4);
	put(1, 2);
	put(1, 2);
	put(8000, 4);
	put(16000, 4);
	put(2, 2);
	put(16, 2);
	tag("data");
	put(frames * 2, 4);
	// The samples are all zero, which is silence; only the length matters to the tests.
	bytes.resize(bytes.size() + frames * 2, 0);
	std::ofstream(path, std::ios::binary)
	    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
} // namespace

TEST(SerializableDictionaryV1, SpriteTableRoundTripsThroughTheSpritesResourceNames) {
	const Engine::Testing::TemporaryFolder folder;
	Engine::Testing::ScopedEnvironment environment;
	environment.Set("BRENK_ASSETS_DIR", (folder.Path() / "assets").string());
	Engine::Resources::ResetForTests();
	// The images differ in size so that the height can later tell the gem from the coin.
	WritePng(folder.Path() / "assets", "Icons/DictionaryCoin", 2, 1);
	WritePng(folder.Path() / "assets", "Icons/DictionaryGem", 1, 3);
	const std::shared_ptr<Engine::Sprite> coin = Engine::Sprite::Load("Icons/DictionaryCoin");
	const std::shared_ptr<Engine::Sprite> gem = Engine::Sprite::Load("Icons/DictionaryGem");
	ASSERT_NE(coin, nullptr);
	ASSERT_NE(gem, nullptr);

	std::unique_ptr<StringSpriteDictionary> table = StringSpriteDictionary::New<StringSpriteDictionary>();
	table->Set("coin", coin);
	table->Set("gem", gem);
	// A null sprite is an ordinary value: the key stays in the table and is stored with it.
	table->Set("empty", nullptr);
	table->OnBeforeStore();
	ASSERT_TRUE(table->keys && table->values);
	std::map<std::string, std::string> stored;
	const std::vector<std::string> names = ResourceNames(*table->values);
	for (size_t i = 0; i < table->keys->size(); ++i) {
		stored[(*table->keys)[i]] = names[i];
	}
	EXPECT_EQ(stored, (std::map<std::string, std::string>{
	                      {"coin", "Icons/DictionaryCoin"}, {"empty", ""}, {"gem", "Icons/DictionaryGem"}}));

	// Loaded back from names, with a repeated key whose last pair wins.
	StringSpriteDictionary loaded;
	// Paired with the names below, "coin" first gets the coin sprite and then, at the last index,
	// the gem, so four pairs give three entries.
	loaded.keys = std::vector<std::string>{"coin", "gem", "empty", "coin"};
	loaded.values =
	    LoadedByName<Engine::Sprite>({"Icons/DictionaryCoin", "Icons/DictionaryGem", "", "Icons/DictionaryGem"});
	loaded.OnAfterLoad();
	EXPECT_EQ(loaded.Count(), 3);
	// Shared pointers compare by address, so this also relies on loading the same name again
	// handing out the same sprite.
	EXPECT_EQ(loaded["coin"], gem);
	EXPECT_EQ(loaded["gem"], gem);
	EXPECT_EQ(loaded["empty"], nullptr);
	EXPECT_FLOAT_EQ(loaded["gem"]->rect().height, 3.0f);
	EXPECT_FALSE(loaded.keys.has_value());
	Engine::Resources::ResetForTests();
}

TEST(SerializableDictionaryV1, ClipTableRoundTripsThroughTheClipsResourceNames) {
	const Engine::Testing::TemporaryFolder folder;
	Engine::Testing::ScopedEnvironment environment;
	environment.Set("BRENK_ASSETS_DIR", (folder.Path() / "assets").string());
	Engine::Resources::ResetForTests();
	// At 8000 samples a second, 800 frames last 0.1 s and 1600 last 0.2 s, so the length
	// identifies the clip.
	WriteWave(folder.Path() / "assets", "Sounds/DictionaryCoin", 800);
	WriteWave(folder.Path() / "assets", "Sounds/DictionaryWind", 1600);

	std::unique_ptr<StringAudioDictionary> table = StringAudioDictionary::New<StringAudioDictionary>();
	table->Set("coin", Engine::AudioClip::Load("Sounds/DictionaryCoin"));
	table->Set("none", nullptr);
	table->OnBeforeStore();
	ASSERT_TRUE(table->keys && table->values);
	std::map<std::string, std::string> stored;
	for (size_t i = 0; i < table->keys->size(); ++i) {
		// Clips are asked for resourceName(), whereas ResourceNames calls name(), so the names are
		// gathered here directly.
		const std::shared_ptr<Engine::AudioClip>& clip = (*table->values)[i];
		stored[(*table->keys)[i]] = clip != nullptr ? clip->resourceName() : "";
	}
	EXPECT_EQ(stored, (std::map<std::string, std::string>{{"coin", "Sounds/DictionaryCoin"}, {"none", ""}}));

	StringAudioDictionary loaded;
	// The second "coin" is paired with the wind clip, so both remaining keys end up with a length
	// of 0.2 s.
	loaded.keys = std::vector<std::string>{"coin", "wind", "coin"};
	loaded.values =
	    LoadedByName<Engine::AudioClip>({"Sounds/DictionaryCoin", "Sounds/DictionaryWind", "Sounds/DictionaryWind"});
	loaded.OnAfterLoad();
	EXPECT_EQ(loaded.Count(), 2);
	ASSERT_NE(loaded["coin"], nullptr);
	EXPECT_FLOAT_EQ(loaded["coin"]->length(), 0.2f) << "the last of the repeated key";
	EXPECT_FLOAT_EQ(loaded["wind"]->length(), 0.2f);
	Engine::Resources::ResetForTests();
}

/*
 * Copies real folder trees inside a temporary folder and reads the results back from disk. The
 * tests cover which .meta files get new identifiers, how identifiers are recognised in text, which
 * failures are thrown to the caller, and how symbolic links are passed over with a warning.
 */
#include "foundations/engine_extensions/IOExtensions.h"

#include "engine/testing/LogCapture.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Tarvo::EngineExtensions {
namespace {
namespace fs = std::filesystem;

// Holds two identifiers of different length, 32 digits and 2. Both have to be replaced, and by the
// same new one.
constexpr const char* META = "fileFormatVersion: 2\nguid: 0123456789abcdef0123456789abcdef\nref: {guid: 9f, type: 3}\n";

class IOExtensionsTest : public ::testing::Test {
protected:
	void Write(const fs::path& file, const std::string& text) const {
		fs::create_directories(file.parent_path());
		// Binary mode keeps line ends as they are, so that copies can be compared byte for byte.
		std::ofstream(file, std::ios::binary) << text;
	}
	[[nodiscard]] static std::string Read(const fs::path& file) {
		std::ifstream stream(file, std::ios::binary);
		return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
	}
	/// The identifiers after each "guid: " of text.
	[[nodiscard]] static std::vector<std::string> Identifiers(const std::string& text) {
		std::vector<std::string> found;
		for (std::size_t at = text.find("guid: "); at != std::string::npos; at = text.find("guid: ", at + 1)) {
			// Skips the 6 characters of "guid: ". If the digits run to the end of the text, the
			// search gives npos and the length stays huge, which substr cuts to what is left.
			const std::size_t start = at + 6;
			found.push_back(text.substr(start, text.find_first_not_of("0123456789abcdef", start) - start));
		}
		return found;
	}

	// Declared first because the two paths below are built from it.
	Engine::Testing::TemporaryFolder m_Folder;
	fs::path m_Source = m_Folder.Path() / "source";
	fs::path m_Copy = m_Folder.Path() / "out" / "copy";
	Engine::Testing::LogCapture m_Log;
};

TEST_F(IOExtensionsTest, CopiesTheTreeAndRenewsOnlyTopLevelDescriptors) {
	Write(m_Source / "a.txt", "alpha");
	Write(m_Source / "a.txt.meta", META);
	Write(m_Source / "b.meta", META);
	Write(m_Source / "sub" / "c.meta", META);
	Write(m_Source / "sub" / "deeper" / "d.txt", "delta");
	// Already there before the copy, so the run also has to overwrite an existing file.
	Write(m_Copy / "a.txt", "old");
	IOExtensions::Copy(m_Source, m_Copy, true);

	EXPECT_EQ(Read(m_Copy / "a.txt"), "alpha");
	EXPECT_EQ(Read(m_Copy / "sub" / "deeper" / "d.txt"), "delta");
	// A descriptor below the top level keeps its identifier even though renewal is on.
	EXPECT_EQ(Read(m_Copy / "sub" / "c.meta"), META);
	std::vector<std::string> renewed;
	for (const char* name : {"a.txt.meta", "b.meta"}) {
		SCOPED_TRACE(name);
		const std::string copied = Read(m_Copy / name);
		const std::vector<std::string> ids = Identifiers(copied);
		ASSERT_EQ(ids.size(), 2u);
		EXPECT_EQ(ids[0].size(), 32u);
		EXPECT_EQ(ids[1], ids[0]) << "one new identifier per file";
		// Compares the whole text: nothing but the identifiers may change, and the short one grows
		// to the full length.
		EXPECT_EQ(copied, "fileFormatVersion: 2\nguid: " + ids[0] + "\nref: {guid: " + ids[0] + ", type: 3}\n");
		EXPECT_EQ(Read(m_Source / name), META);
		renewed.push_back(ids[0]);
	}
	EXPECT_NE(renewed[0], renewed[1]);
	EXPECT_NE(renewed[0], "0123456789abcdef0123456789abcdef");

	IOExtensions::Copy(m_Source, m_Folder.Path() / "plain", false);
	EXPECT_EQ(Read(m_Folder.Path() / "plain" / "b.meta"), META);
}

TEST_F(IOExtensionsTest, OnlyLowerCaseHexadecimalIdentifiersAreReplaced) {
	const struct Case {
		const char* Text;
		const char* Expected;
	} cases[] = {
	    {"guid: 00ff", "guid: N"}, {"guid: 12zz", "guid: Nzz"}, {"guid: ABCD", "guid: ABCD"},
	    {"guid: ", "guid: "},      {"guid:12", "guid:12"},      {"xguid: 1 guid: guid: 2", "xguid: N guid: guid: N"},
	};
	// The digits end at the first other character, so "12zz" keeps its "zz". At least one digit
	// and exactly the text "guid: " before it are needed, but no word start: "xguid: 1" matches.
	// In "guid: guid: 2" the first mark has no digit after it, and the search goes on to the
	// second.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Text);
		EXPECT_EQ(IOExtensions::ReplaceGUIDs(c.Text, "N"), c.Expected);
	}
}

TEST_F(IOExtensionsTest, FileSystemErrorsReachTheCaller) {
	EXPECT_THROW(IOExtensions::Copy(m_Folder.Path() / "missing", m_Copy, false), fs::filesystem_error);
	Write(m_Source / "a.txt", "alpha");
	EXPECT_THROW(IOExtensions::Copy(m_Source, m_Source / "inside", false), fs::filesystem_error);
	EXPECT_THROW(IOExtensions::Copy(m_Source, m_Source, false), fs::filesystem_error);
	// The copy into its own subfolder is refused before that folder is created.
	EXPECT_FALSE(fs::exists(m_Source / "inside"));
	EXPECT_THROW(IOExtensions::Copy(m_Source / "a.txt", m_Copy, false), fs::filesystem_error);
}

TEST_F(IOExtensionsTest, LinksAreNeverFollowed) {
	const fs::path outside = m_Folder.Path() / "outside";
	Write(outside / "secret.txt", "secret");
	Write(outside / "victim.txt", "victim");
	Write(m_Source / "a.txt", "alpha");
	Write(m_Source / "b.txt", "beta");
	fs::create_symlink(outside / "secret.txt", m_Source / "linked.txt");
	fs::create_directory_symlink(outside, m_Source / "linkedFolder");
	fs::create_directories(m_Copy);
	// Links in the destination matter too: writing through a.txt, or through the sub folder linked
	// below, would change victim.txt outside the copy.
	fs::create_symlink(outside / "victim.txt", m_Copy / "a.txt");
	fs::create_directory_symlink(outside, m_Copy / "sub");
	Write(m_Source / "sub" / "victim.txt", "overwritten");

	IOExtensions::Copy(m_Source, m_Copy, false);
	EXPECT_EQ(Read(outside / "victim.txt"), "victim");
	EXPECT_EQ(Read(m_Copy / "b.txt"), "beta");
	EXPECT_FALSE(fs::exists(m_Copy / "linked.txt"));
	EXPECT_FALSE(fs::exists(m_Copy / "linkedFolder"));
	// Two links in the source and two in the destination, with one warning for each.
	EXPECT_EQ(m_Log.CountContaining(Engine::LogType::Warning, "[IOExtensions] Skipped the symbolic link"), 4);
}
} // namespace
} // namespace Tarvo::EngineExtensions

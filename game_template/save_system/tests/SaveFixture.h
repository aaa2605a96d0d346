#pragma once

#include "game_template/save_system/LevelBasedData.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace SaveTests {
/// The game's shape of record: its own root name, a text that may be absent and two lists of flags.
struct Data final : Quennel::SaveSystem::LevelBasedData {
	int32_t KeyCount = 0;
	std::optional<std::string> Nickname;
	std::vector<bool> PassengerSkinsUnlocked;
	std::vector<bool> WagonSkinsUnlocked;
	bool IsShopFirstAccess = true;

	[[nodiscard]] std::string_view XmlTypeName() const override { return "Data"; }
	void VisitXmlFields(Engine::XmlFieldVisitor& visitor) override {
		LevelBasedData::VisitXmlFields(visitor);
		visitor.Field("KeyCount", KeyCount);
		visitor.Field("Nickname", Nickname);
		visitor.Field("PassengerSkinsUnlocked", PassengerSkinsUnlocked);
		visitor.Field("WagonSkinsUnlocked", WagonSkinsUnlocked);
		visitor.Field("IsShopFirstAccess", IsShopFirstAccess);
	}
};

/// A level-based record named like the game's, without fields of its own.
struct PlainData final : Quennel::SaveSystem::LevelBasedData {
	[[nodiscard]] std::string_view XmlTypeName() const override { return "Data"; }
};

/// An empty preference store in a folder of the test's own, and a fresh engine (no current record).
class SaveStore : public testing::Test {
protected:
	SaveStore() {
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		Engine::PreferenceStore::ReloadForTests();
	}
	~SaveStore() override { Engine::PreferenceStore::ReloadForTests(); }

	/// Ends the run as a new launch would see it: the store is read again from its file, no record is current.
	void Relaunch() {
		Loop.reset();
		Engine::PreferenceStore::ReloadForTests();
		Loop.emplace();
	}

	std::optional<Engine::Testing::TestLoop> Loop{std::in_place};

private:
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
};

/// The document with the XML declaration and the root's namespace declarations around body.
inline std::string Document(const std::string& root, const std::string& body) {
	return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<" + root +
	       " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
	       "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n" +
	       body + "</" + root + ">";
}
} // namespace SaveTests

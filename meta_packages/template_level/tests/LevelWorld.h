#pragma once

#include "meta_packages/template_level/BaseDataManager_Level.h"
#include "meta_packages/template_level/BaseData_Level.h"
#include "meta_packages/template_level/BaseGameManager_Level.h"

#include "meta_packages/template_core/Save.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/testing/ToolkitTestWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

namespace LevelTests {
/// A game's record on the level record.
class TestRecord final : public Tarvo::Templates::Level::BaseData_Level {
public:
	[[nodiscard]] std::string_view XmlTypeName() const override { return "TestRecord"; }
};

/// Registers TestRecord as the record type Save writes, as a game's record type does.
inline void RegisterTestRecord() {
	using Tarvo::Templates::Core::BaseData;
	using Tarvo::Templates::Core::Save;
	Engine::Reflection::TypeRegistry::Register<TestRecord, Tarvo::Templates::Level::BaseData_Level, BaseData>(
	    "TestRecord", [] { Save::SetSaveType<TestRecord>(); });
}

class TestDataManager final : public Tarvo::Templates::Level::BaseDataManager_Level {
protected:
	void LoadData() override { Tarvo::Templates::Core::Save::Load<TestRecord>(nullptr, "SAVE"); }
};

/// A fresh engine (store and SDK records in a folder of its own, analytics sent) with TestRecord registered.
class LevelWorld : public testing::Test {
protected:
	LevelWorld() { RegisterTestRecord(); }

	/// The state holder, then the data manager (which loads the record), on one object.
	static Tarvo::Templates::Level::BaseGameManager_Level& CreateManagers() {
		Engine::SceneObject& managers = Engine::SceneObject::Create("Managers");
		auto& game = managers.AddComponent<Tarvo::Templates::Level::BaseGameManager_Level>();
		managers.AddComponent<TestDataManager>();
		return game;
	}

	Tarvo::MobileToolkit::Testing::ToolkitTestWorld World;
};
} // namespace LevelTests

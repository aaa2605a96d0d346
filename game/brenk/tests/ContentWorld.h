#pragma once

#include "ContentAudit.h"
#include "ContentTree.h"

#include "game/brenk/AuthoredTypes.h"
#include "game/brenk/ContentTypes.h"

#include "game_template/track_bricks/LevelBrick.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/resources/AuthoredObjects.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BrenkTests {
using ContentTree::Node;
using ContentTree::Where;
using Engine::Json;

constexpr const char* LIBRARY = "Library";
constexpr const char* SCENE_VALUES = "SceneValues";
constexpr int SKINS_PER_KIND = 6;
constexpr int LAST_BRICK_TYPE = 17;
constexpr int LAST_AUDIO_EVENT = 26;
constexpr float PHYSICS_STEP = 0.02f;
constexpr float SPEED_LIMIT = 30.0f;

struct ContentFile {
	std::string Name;
	Json Tree;
};

// The game's content from the project's assets, with every authored type and template of the game registered.
class ContentCheck : public ::testing::Test {
protected:
	void SetUp() override {
		Engine::Resources::ResetForTests();
		Mirrowick::Brenk::RegisterAuthoredTypes();
		// Again, so the lists are those of the project's assets whatever an earlier registration read.
		Mirrowick::Brenk::RegisterContentTypes();
		const std::optional<Json> library = Engine::Resources::LoadJson(LIBRARY);
		ASSERT_TRUE(library.has_value()) << "Library.json does not load";
		Library = *library;
		const Json* const levels = Library.Find("m_Levels");
		ASSERT_TRUE(levels != nullptr && levels->IsArray()) << "Library.json: m_Levels";
		for (const Json& level : levels->Elements()) {
			Load(level.AsString(), Levels);
		}
		const std::optional<Json> list = Engine::Resources::LoadJson(Mirrowick::Brenk::CONTENT_TEMPLATES_RESOURCE);
		const Json* const templates = list.has_value() ? list->Find("templates") : nullptr;
		ASSERT_TRUE(templates != nullptr && templates->IsObject()) << "Templates/ContentTemplates.json: templates";
		for (const auto& [name, resource] : templates->Items()) {
			static_cast<void>(name);
			Load(resource.AsString(), Templates);
		}
	}

	static void Load(const std::string& name, std::vector<ContentFile>& files) {
		const std::optional<Json> tree = Engine::Resources::LoadJson(name);
		if (!tree.has_value()) {
			ADD_FAILURE() << name << ": does not load";
			return;
		}
		files.push_back({name, *tree});
	}

	[[nodiscard]] std::vector<const ContentFile*> AllFiles() const {
		std::vector<const ContentFile*> files;
		for (const std::vector<ContentFile>* group : {&Levels, &Templates}) {
			for (const ContentFile& file : *group) {
				files.push_back(&file);
			}
		}
		return files;
	}

	Engine::Testing::TestLoop m_Loop;
	Json Library;
	std::vector<ContentFile> Levels;
	std::vector<ContentFile> Templates;
};

/// The audit's lines, one an indented line, for a failure message.
[[nodiscard]] inline std::string FaultLines(const std::vector<std::string>& lines) {
	std::string text;
	for (const std::string& line : lines) {
		text += "\n  " + line;
	}
	return text;
}

/// Runs one check of the content audit over the project's assets: each fault it finds (only those whose line holds
/// the text, when one is given) fails the test.
inline void ExpectNoFaults(void (ContentAudit::*check)(), const std::string_view only = "") {
	std::vector<std::string> faults;
	{
		ContentAudit audit(ProjectAssets());
		(audit.*check)();
		faults = audit.Failures();
	}
	std::erase_if(faults, [only](const std::string& line) { return line.find(only) == std::string::npos; });
	EXPECT_TRUE(faults.empty()) << faults.size() << " faults in the content:" << FaultLines(faults);
}

[[nodiscard]] inline std::vector<std::string> Names(const Json& library, const std::string_view key) {
	std::vector<std::string> names;
	if (const Json* const list = library.Find(key)) {
		for (const Json& name : list->Elements()) {
			names.push_back(name.AsString());
		}
	}
	return names;
}

// The brick type of the template's root, None when it has no brick.
[[nodiscard]] inline Quennel::Programming::ProceduralGeneration::LevelBrickType BrickTypeOf(const std::string& model) {
	Engine::SceneObject* const placed = Engine::Object::Instantiate(model);
	const auto* const brick =
	    placed != nullptr ? placed->GetComponent<Quennel::Programming::ProceduralGeneration::LevelBrick>() : nullptr;
	const Quennel::Programming::ProceduralGeneration::LevelBrickType type =
	    brick != nullptr ? brick->GetLevelBrickType()
	                     : Quennel::Programming::ProceduralGeneration::LevelBrickType::None;
	if (placed != nullptr) {
		Engine::Object::DestroyImmediate(placed);
	}
	return type;
}

} // namespace BrenkTests

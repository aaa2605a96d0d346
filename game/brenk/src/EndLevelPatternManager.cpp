/*
 * Lays out the run-out at the end of a level: it chains the authored patterns, numbers them by
 * their place in the list and has the builder place its bricks and path. Start fills in the bricks
 * and links the authoring left out, then calls Initialize. The cheat changes the saved padlock,
 * clears the counter and calls Initialize again on the live instance.
 */
#include "game/brenk/EndLevelPatternManager.h"

#include "AuthoredFields.h"
#include "AuthoredLinks.h"

#include "game/brenk/Data.h"

#include "game_template/save_system/Save.h"

#include "engine/core/CloneMap.h"
#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/reflection/SelectionCheatAttribute.h"
#include "foundations/core/Debug.h"

#include <limits>
#include <string>

namespace Mirrowick::Brenk {
namespace {
constexpr const char* TYPE_NAME = "Mirrowick.Brenk.EndLevelPatternManager";
} // namespace

void EndLevelPatternManager::FromJson(const Engine::Json& json, EndLevelPatternManager& component) {
	AuthoredLinks::LinkList(json, "m_EndLevelPatterns", component, component.m_EndLevelPatterns);
	AuthoredLinks::Link(json, "m_Builder", component, component.m_Builder);
	AuthoredFields::ReadInt(json, "m_MultiplierInstantiated", component.m_MultiplierInstantiated);
}

void EndLevelPatternManager::Initialize() {
	if (m_EndLevelPatterns.empty()) {
		Debug::LogErrorCat("[EndLevelPatternManager] ", name(), ": the run-out has no patterns, step skipped");
		return;
	}
	// The index counts handles that no longer resolve, so a pattern's number is its place in the
	// list: with the second of three gone, the others get 0 and 2.
	for (std::size_t i = 0; i < m_EndLevelPatterns.size(); ++i) {
		if (EndLevelPatternController* const pattern = m_EndLevelPatterns[i].Get()) {
			pattern->Initialiaze(static_cast<int32_t>(i));
		}
	}
	if (Quennel::Programming::ProceduralGeneration::LevelBuilder* const builder = m_Builder.Get()) {
		builder->PlaceBricks();
		builder->BuildPath();
	}
}

void EndLevelPatternManager::SetLastLoopingUnlocked(const int32_t amount) {
	// The cast gives null both without a current save and for a save of another type. Both
	// pointers are checked before anything is written, so the save never changes without a manager
	// to lay out again.
	Data* const record = dynamic_cast<Data*>(Quennel::SaveSystem::Save::Current());
	EndLevelPatternManager* const manager = Instance();
	if (record == nullptr || manager == nullptr) {
		return;
	}
	// In 64 bits: the cheat's lowest value, 0, gives -1 without wrapping.
	record->m_lastOpenPadLock = static_cast<int32_t>(static_cast<int64_t>(amount) - 1);
	// Initialize does not clear this counter itself, so a repeated layout has to do it first.
	manager->m_MultiplierInstantiated = 0;
	manager->Initialize();
}

void EndLevelPatternManager::InstallCheats() {
	using Engine::Reflection::CheatRegistry;
	using Engine::Reflection::SelectionCheatAttribute;
	constexpr int32_t ONE = 1;
	CheatRegistry::Register(
	    Engine::Reflection::MarkedEnumerations::MainModuleName(), TYPE_NAME, "SetLastLoopingUnlocked",
	    SelectionCheatAttribute(CHEAT_SET_UNLOCKED_LOOPING, ONE, 0, 0, std::numeric_limits<int32_t>::max()),
	    &EndLevelPatternManager::SetLastLoopingUnlocked);
}

void EndLevelPatternManager::RemapReferences(const Engine::CloneMap& map) {
	for (Engine::Handle<EndLevelPatternController>& pattern : m_EndLevelPatterns) {
		map.Remap(pattern);
	}
	map.Remap(m_Builder);
}

void EndLevelPatternManager::Start() {
	// An authored run-out lays out the patterns placed under its builder, in child order, each followed by the next.
	if (Quennel::Programming::ProceduralGeneration::LevelBuilder* const builder = m_Builder.Get();
	    builder != nullptr && builder->LevelBricks().empty()) {
		// Has to come before Initialize below, which places the bricks; a list that already has
		// bricks is kept.
		builder->FindBricks();
	}
	// The size is unsigned, so i + 1 is compared rather than size - 1, which would wrap on an
	// empty list. Three patterns give the links 0 to 1 and 1 to 2; the last gets none here.
	for (std::size_t i = 0; i + 1 < m_EndLevelPatterns.size(); ++i) {
		EndLevelPatternController* const pattern = m_EndLevelPatterns[i].Get();
		EndLevelPatternController* const next = m_EndLevelPatterns[i + 1].Get();
		// A next pattern that is already set wins over the list order.
		if (pattern != nullptr && next != nullptr && !pattern->m_NextPatternController) {
			pattern->SetNextEndPattern(*next);
		}
	}
	Initialize();
}
} // namespace Mirrowick::Brenk

/*
 * Builds, replaces and ends the playable level. Entering the menu state destroys the old level and
 * creates the one for the saved index: a hand-made model from the library while the index is
 * within its list, a procedural level after that. The train is then put on the new track. It also
 * decides which levels carry a key and remembers in the save record that the key was taken.
 */
#include "game/brenk/LevelManager.h"

#include "AuthoredFields.h"

#include "game/brenk/CharacterManager.h"
#include "game/brenk/WagonModel.h"

#include "game/brenk/CameraManager.h"
#include "game/brenk/Data.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/Key.h"
#include "game/brenk/KeyLevelBrick.h"
#include "game/brenk/Library.h"

#include "game_template/core/StateManager.h"
#include "game_template/save_system/BaseData.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/AuthoredObjects.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace Mirrowick::Brenk {
namespace {
using Quennel::GameTemplate::State;
using Quennel::Programming::ProceduralGeneration::LevelBrick;

Data* Record() {
	return Quennel::SaveSystem::BaseData::GetInstance<Data>();
}

// Zero-based; without a save record the first level is used.
int32_t SavedLevel() {
	const Data* const record = Record();
	return record != nullptr ? record->level : 0;
}

int32_t HandMadeCount() {
	const Library* const library = Library::Instance();
	return library != nullptr ? static_cast<int32_t>(library->m_Levels.size()) : 0;
}

void WinNow() {
	if (GameManager* const game = GameManager::Instance()) {
		game->Win();
	}
}
} // namespace

void LevelManager::FromJson(const Engine::Json& json, LevelManager& levels) {
	AuthoredFields::ReadIntList(json, "m_KeyLevels", levels.m_KeyLevels);
	AuthoredFields::ReadInt(json, "m_KeyLevelModulo", levels.m_KeyLevelModulo);
}

void LevelManager::Awake() {
	if (auto* const states = Quennel::GameTemplate::StateManager::Instance()) {
		m_StateChange = states->UpdateStateChange.Subscribe([this](const State state) { LoadLevel(state); });
	} else {
		Debug::LogWarning("[LEVEL MANAGER] No state manager in the scene; levels are built only when asked");
	}
	m_RecoverKey = Key::OnRecoverKey.Subscribe([this](const Engine::Vector3& position) { OnRecoverKey(position); });
}

// A win clears KeyRecovered, so the next key level offers its key again. The menu rebuilds the
// level, except when coming back from SETTINGS or SKIN, where the level already standing is kept.
void LevelManager::LoadLevel(const State state) {
	if (state == State::WIN) {
		if (Data* const record = Record()) {
			record->KeyRecovered = false;
		}
		return;
	}
	if (state != State::MENU) {
		return;
	}
	const auto* const states = Quennel::GameTemplate::StateManager::Instance();
	const State previous = states != nullptr ? states->previousState : State::MENU;
	if (previous == State::SETTINGS || previous == State::SKIN) {
		return;
	}
	CleanLevel();
	CreateLevel();
}

void LevelManager::CleanLevel() {
	// A delayed win belongs to the level it was started in.
	if (m_DelayedWin.IsRunning()) {
		StopRoutine(m_DelayedWin);
	}
	m_DelayedWin = {};
	if (LevelInfo_Brenk* const info = m_LevelInfo.Get()) {
		// At once, so the lookups of the following build find only the new level's components.
		Engine::Object::DestroyImmediate(&info->sceneObject());
	}
	m_LevelInfo = nullptr;
}

// With 5 hand-made models, a saved index of 3 builds the fourth model. Index 7 goes to the
// procedural creator, or without one replays model 7 % 5 = 2, the third, while m_Level reads 8. An
// empty library stops here with no level and no train set up.
void LevelManager::CreateLevel() {
	Initialize();
	const int32_t index = SavedLevel();
	m_Level = index + 1;
	const Library* const library = Library::Instance();
	if (library == nullptr || library->m_Levels.empty()) {
		Debug::LogError("[LEVEL MANAGER] There is no levels to load in LIBRARY");
		return;
	}
	const auto handMade = static_cast<int32_t>(library->m_Levels.size());
	// Hand-made levels seed it too: their auto-initialised bricks draw from it.
	ProceduralLevelCreator* const creator = m_ProceduralLevelCreator.Get();
	if (creator != nullptr) {
		// Set before anything is built, as the index alone then fixes the random sequence for the
		// level.
		creator->SetSeed(static_cast<uint32_t>(index));
	}
	if (index < handMade) {
		BuildHandMadeLevel(library->m_Levels[static_cast<std::size_t>(index % handMade)]);
		CheckKeyInLevel();
	} else if (creator != nullptr) {
		// If the creator yields no level the handle stays empty, and PrepareTrain returns without
		// touching the train.
		m_LevelInfo = Engine::Handle<LevelInfo_Brenk>(creator->CreateNewLevel(m_Parent.Get()));
		if (LevelInfo_Brenk* const info = m_LevelInfo.Get()) {
			info->ResolveReferences();
			if (BuildingPlacer* const placer = info->BuildingPlacer.Get()) {
				placer->ComputeData();
			}
		}
	} else {
		// Without a creator there is still a level to play.
		Debug::LogWarningCat("[LEVEL MANAGER] No procedural creator; level ", m_Level, " replays a hand-made model");
		BuildHandMadeLevel(library->m_Levels[static_cast<std::size_t>(index % handMade)]);
	}
	PrepareTrain();
}

// The first wagon's follower stands for the whole train: its paths and its spacing decide how the
// track is prepared.
void LevelManager::PrepareTrain() {
	CharacterManager* const train = CharacterManager::Instance();
	const LevelInfo_Brenk* const info = m_LevelInfo.Get();
	if (train == nullptr || info == nullptr) {
		return;
	}
	const WagonModel* const first = train->FirstWagon();
	const Tarvo::Bezier::PathFollower* const follower = first != nullptr ? first->PathFollower() : nullptr;
	auto* const builder = info->LevelBuilder.Get();
	// A model authored without its followers' paths rides its own track, as the authoring linker would have set.
	if (builder != nullptr && follower != nullptr && follower->Paths().empty()) {
		train->SetWagonsPaths(builder->Paths(), false);
	}
	if (builder != nullptr && follower != nullptr) {
		for (Tarvo::Bezier::BezierPath* path : builder->GetComponentsInChildren<Tarvo::Bezier::BezierPath>()) {
			// Sampled with the spacing and resolution of the follower that will ride the path; the
			// returned value is not needed here.
			static_cast<void>(path->CalculateEvenlySpacedPoints(follower->PointSpace(),
			                                                    static_cast<float>(follower->BezierPathResolution())));
		}
	}
	// Last, so the train initialises with its paths assigned. It also runs when the level has no
	// builder or the train no follower.
	train->Initialization();
}

void LevelManager::BuildHandMadeLevel(const std::string& model) {
	// A model is registered under its own name the first time it is needed; later builds reuse the
	// template.
	if (!Engine::Templates::Contains(model)) {
		Engine::AuthoredObjects::RegisterTemplate(model, model);
	}
	Engine::SceneObject* const level = Engine::Object::Instantiate(model, m_Parent.Get());
	if (level == nullptr) {
		return;
	}
	// Placed at the manager's own position and unrotated, whatever the parent's transform is.
	level->transform().SetPositionAndRotation(transform().position(), Engine::Quaternion::identity);
	LevelInfo_Brenk* info = level->GetComponent<LevelInfo_Brenk>();
	if (info == nullptr) {
		// Still a level root, so the next rebuild destroys it.
		Debug::LogWarningCat("[LEVEL MANAGER] The level model ", model, " has no LevelInfo_Brenk on its root");
		info = &level->AddComponent<LevelInfo_Brenk>();
	}
	info->ResolveReferences();
	// Needs the references resolved above. A builder that already lists bricks keeps its authored
	// path.
	if (auto* const builder = info->LevelBuilder.Get(); builder != nullptr && builder->LevelBricks().empty()) {
		builder->FindBricks();
		builder->BuildPath();
	}
	m_LevelInfo = Engine::Handle<LevelInfo_Brenk>(info);
}

// Removes the key from a key level whose key was already taken, as when the level is rebuilt
// before it was won. InKeyLevel gets false so that it tests the level number alone; the first
// brick holding a KeyLevelBrick ends the search.
void LevelManager::CheckKeyInLevel() {
	if (!InKeyLevel(false) || NeedKey()) {
		return;
	}
	const LevelInfo_Brenk* const info = m_LevelInfo.Get();
	auto* const builder = info != nullptr ? info->LevelBuilder.Get() : nullptr;
	if (builder == nullptr) {
		return;
	}
	for (const Engine::Handle<LevelBrick>& brick : builder->LevelBricks()) {
		if (const LevelBrick* const levelBrick = brick.Get()) {
			if (KeyLevelBrick* const key = levelBrick->GetComponent<KeyLevelBrick>()) {
				key->RemoveKey();
				return;
			}
		}
	}
}

void LevelManager::Initialize() {
	m_CurrencyToEarn = 0;
	m_StackingCount = 0;
	m_EndFlyersCount = 0;
}

void LevelManager::TriggerWin() {
	WinNow();
}

// The camera turns to the win view at once, and just the win itself waits. The routine is kept so
// CleanLevel can stop it when the level is replaced first.
void LevelManager::TriggerWin(const float delay) {
	if (CameraManager* const camera = CameraManager::Instance()) {
		camera->SetWinCameraRoot();
	}
	m_DelayedWin = StartRoutine(DelayedWin(delay));
}

Engine::Routine LevelManager::DelayedWin(const float delay) {
	co_await Engine::Wait::Seconds(delay);
	WinNow();
}

bool LevelManager::InKeyLevel(const bool checkNeedKey) const {
	return IsKeyLevel(SavedLevel(), checkNeedKey);
}

// Without a save record the key counts as still to be found.
bool LevelManager::NeedKey() const {
	const Data* const record = Record();
	return record == nullptr || !record->KeyRecovered;
}

// The list holds shown numbers, one above the index, in ascending order: its front is taken as the
// first key level and its back as the start of the repeats. With {3, 6} and a modulo of 5, index 5
// is shown as 6 and is listed; index 10 is shown as 11, and 11 - 6 = 5 divides evenly, so it is a
// key level too; index 7 gives 2 and is not.
bool LevelManager::IsKeyLevel(const int32_t index, const bool checkNeedKey) const {
	if (checkNeedKey && !NeedKey()) {
		return false;
	}
	if (m_KeyLevels.empty()) {
		return false;
	}
	// 64 bits: the shown number of the last index and the difference below do not fit 32.
	const int64_t shown = static_cast<int64_t>(index) + 1;
	if (shown < m_KeyLevels.front()) {
		return false;
	}
	if (std::find(m_KeyLevels.begin(), m_KeyLevels.end(), shown) != m_KeyLevels.end()) {
		return true;
	}
	const int64_t difference = shown - m_KeyLevels.back();
	// A modulo of 0 repeats nothing: only the last listed level itself, which the list already answered.
	return m_KeyLevelModulo != 0 ? difference % m_KeyLevelModulo == 0 : difference == 0;
}

void LevelManager::OnRecoverKey(const Engine::Vector3& /*position*/) {
	if (Data* const record = Record()) {
		// Stays set through rebuilds until a win clears it, so a retried level does not give the
		// key twice.
		record->KeyRecovered = true;
	}
}

// Null while no level stands.
Engine::Transform* LevelManager::LevelRoot() const {
	const LevelInfo_Brenk* const info = m_LevelInfo.Get();
	return info != nullptr ? &info->transform() : nullptr;
}

// The same test CreateLevel uses to choose a hand-made model, so both agree for a given saved
// level.
bool LevelManager::IsCurrentLevelIsHandMade() const {
	return SavedLevel() < HandMadeCount();
}
} // namespace Mirrowick::Brenk

/*
 * Runs the course of a level and keeps the player's progress in the saved record. Awake connects
 * the game type, loads the record and sets up input and sound; Start then enters the first state,
 * and the short state methods request the changes that the screens follow. Win and Lose pass
 * through one shared guard, so a level ends once, and going back through InMenu arms it again. The
 * cheat handlers are static and look up the live instance before they change anything.
 */
#include "game/brenk/GameManager.h"

#include "game/brenk/CharacterManager.h"

#include "game/brenk/AudioEvents.h"
#include "game/brenk/InterfaceManager.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/Library.h"

#include "game_template/core/StateManager.h"
#include "game_template/daily_reward/DailyRewardController.h"
#include "game_template/save_system/Save.h"
#include "game_template/vibration/VibrationManager.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/native_bridge/PloskNative.h"
#include "sdks/game_analytics/GameAnalyticsSdk.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/controls/ControlManager.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/reflection/SelectionCheatAttribute.h"
#include "engine/reflection/ToggleCheatAttribute.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

namespace Mirrowick::Brenk {
namespace {
using Quennel::GameTemplate::State;

constexpr const char* TYPE_NAME = "Mirrowick.Brenk.GameManager";

// An empty list gets six flags with the first one open, so there is a skin to fall back on. A list
// that already has entries is left as it is, whatever its length or content.
void FillEmptyUnlocks(std::vector<bool>& flags) {
	if (flags.empty()) {
		flags = {true, false, false, false, false, false};
	}
}

void Vibrate(const Quennel::Vibration::HapticType type) {
	if (const auto* const vibration = Quennel::Vibration::VibrationManager::Instance()) {
		vibration->Vibration(type);
	}
}

// The level is tested before it is raised, so the sum cannot overflow however high the cap is, and
// a level above the cap is pulled down to it.
int32_t RaisedLevel(const int32_t level) {
	return level < Data::MAX_LEVEL ? level + 1 : Data::MAX_LEVEL;
}

// "0000": at least four digits.
std::string EndLevelFlyersEventName(const int32_t shownLevel) {
	// Level 7 gives the ending 0007, while 12345 keeps its five digits. Sixteen bytes hold any
	// int32_t with its sign and terminator.
	char digits[16];
	std::snprintf(digits, sizeof digits, "%04d", shownLevel);
	return std::string("EndLevelFlyers:Level_") + digits;
}

// Opens the first unlockCount entries and closes the rest: six flags with a count of 3 end as
// three open and three closed. The length never changes, a count above it opens all of them, and
// zero or less closes all.
void SetUnlocks(std::vector<bool>& flags, const int32_t unlockCount) {
	for (std::size_t i = 0; i < flags.size(); ++i) {
		// The index is widened to a signed type, because comparing a negative count with an
		// unsigned index would turn it into a huge number.
		flags[i] = static_cast<int64_t>(i) < unlockCount;
	}
}
} // namespace

// The current member values serve as defaults, so a key absent from the data leaves its setting
// unchanged.
void GameManager::FromJson(const Engine::Json& json, GameManager& game) {
	game.m_StartingState = static_cast<Quennel::GameTemplate::State>(
	    json.GetInt("m_StartingState", static_cast<int>(game.m_StartingState)));
	game.m_ShowRateDialogLevel = json.GetInt("m_ShowRateDialogLevel", game.m_ShowRateDialogLevel);
}

void GameManager::Awake() {
	Engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
	if (gameType != nullptr) {
		// The scene builder creates and activates both managers before this object wakes, so their
		// instances can be handed over here.
		gameType->Init(Quennel::GameTemplate::StateManager::Instance(), InterfaceManager::Instance());
	} else {
		Debug::LogError("No gameType is defined in GameManager ! ");
	}
	// Bound by reference, so the unlock lists are filled in the loaded record itself and not in a
	// copy. The sound setting below is read from it too, which is why loading comes first.
	Data& record = Quennel::SaveSystem::Save::Load<Data>(nullptr, Quennel::SaveSystem::Save::KEYNAME);
	FillEmptyUnlocks(record.PassengerSkinsUnlocked);
	FillEmptyUnlocks(record.WagonSkinsUnlocked);
	m_GameControls = std::make_unique<Tarvo::Controls::SimpleGameControls>();
	Tarvo::Controls::ControlManager::Instance().SetExclusiveControllable(*m_GameControls);
	Tarvo::Audio::AudioManager::SetAudioEnabled(record.sounds);
	// A claimed daily reward is written out at once and does not wait for the end of a level. The
	// callback captures this object, so the subscription is kept in a member.
	m_RewardClaimed =
	    Quennel::DailyRewardSystem::DailyRewardController::OnRewardClaimed.Subscribe([this] { SaveData(); });
}

// The first state is entered here and not in Awake, because the screen manager subscribes to state
// changes in its own Start; an earlier change would reach no screen.
void GameManager::Start() {
	ChangeState(m_StartingState);
}

void GameManager::Update() {
	Tarvo::Controls::ControlManager::Instance().ManualUpdate();
}

// Clears the end-of-level flag, without which the next Win or Lose would be refused. The win flag
// goes too, so code that chooses by it, such as the screen manager's NextButton, has to read it
// before coming here.
void GameManager::InMenu() {
	hasWin = false;
	m_LevelEnded = false;
	ChangeState(State::MENU);
}

void GameManager::InShop() {
	ChangeState(State::SKIN);
}

void GameManager::InChestRoom() {
	ChangeState(State::CHEST_ROOM);
}

// The start is logged ahead of the state change. Without a record the log entry is left out, but
// the state still changes.
void GameManager::InGame() {
	if (const Data* const record = data()) {
		Tarvo::Analytics::TvAnalytics::LogLevelStarted(record->level);
	}
	ChangeState(State::INGAME);
}

void GameManager::InWin() {
	ChangeState(State::WIN);
}

void GameManager::InLose() {
	ChangeState(State::LOSE);
}

void GameManager::InSettings() {
	ChangeState(State::SETTINGS);
}

// Lets the first Win or Lose through and refuses later ones until InMenu clears the flag. The
// record is checked first, so a call that comes too early does not use up the level's end. A true
// result also tells the caller that data() is not null.
bool GameManager::BeginLevelEnd(const char* const operation) {
	if (data() == nullptr) {
		Debug::LogErrorCat("[GameManager] ", operation, " before any record was loaded, it is ignored");
		return false;
	}
	if (m_LevelEnded) {
		Debug::LogWarningCat("[GameManager] The level has already ended; ", operation, " is ignored");
		return false;
	}
	m_LevelEnded = true;
	return true;
}

void GameManager::Win() {
	if (!BeginLevelEnd("Win")) {
		return;
	}
	Vibrate(Quennel::Vibration::HapticType::Success);
	const LevelManager* const levels = LevelManager::Instance();
	// The record counts levels from zero and the player sees them from one, so without a level
	// manager a stored 4 is reported as 5.
	const int32_t shownLevel = levels != nullptr ? levels->m_Level : data()->level + 1;
	Tarvo::Analytics::TvAnalytics::LogLevelSuccess(data()->level, levels != nullptr ? levels->m_StackingCount : 0);
	Sdks::GameAnalytics::GameAnalyticsSdk::NewDesignEvent(
	    EndLevelFlyersEventName(shownLevel), static_cast<float>(levels != nullptr ? levels->m_EndFlyersCount : 0));
	// Set ahead of the state change, so whatever reacts to the win state already finds it true.
	hasWin = true;
	InWin();
	// Raised only after the analytics calls have used the finished level, but before RaiseOnWin,
	// so its listeners find the next level in the record. SaveData comes last and stores the
	// raised value.
	data()->level = RaisedLevel(data()->level);
	RaiseOnWin();
	canPlay = false;
	Tarvo::Audio::AudioManager::Play(AudioEvents::Win);
	// Uses the number taken before the raise: with a setting of 5 the dialog follows the win of
	// the level shown as 5.
	if (shownLevel == m_ShowRateDialogLevel) {
		Tarvo::MobileToolkit::Native::PloskNative::Dialogs().ShowRateDialog();
	}
	SaveData();
}

// The level in the record is left alone, so trying again plays the same one. Saving still stores
// whatever else changed in the record during the attempt.
void GameManager::Lose() {
	if (!BeginLevelEnd("Lose")) {
		return;
	}
	Vibrate(Quennel::Vibration::HapticType::Failure);
	Tarvo::Analytics::TvAnalytics::LogLevelFailed(data()->level);
	hasWin = false;
	InLose();
	canPlay = false;
	Tarvo::Audio::AudioManager::Play(AudioEvents::Lose);
	SaveData();
}

// Changes the record in memory and leaves storing it to the next SaveData.
void GameManager::SkipLevel() {
	if (Data* const record = data()) {
		record->level = RaisedLevel(record->level);
	}
}

void GameManager::SaveData() {
	if (Data* const record = data()) {
		Quennel::SaveSystem::Save::Store(*record, Quennel::SaveSystem::Save::KEYNAME);
	}
}

// An equality test, so it relies on the key count never passing the maximum; SetKeyCount keeps to
// that by clamping.
bool GameManager::CanShowChestRoom() const {
	const Data* const record = data();
	return record != nullptr && record->KeyCount == Data::MAX_KEY_COUNT;
}

void GameManager::AddKey(const int32_t addValue) {
	if (Data* const record = data()) {
		record->AddKey(addValue);
	}
	// Raised even when there is no record, and it carries no number, so listeners have to read the
	// count themselves.
	OnKeyCountUpdated.Raise();
}

void GameManager::RemoveKey(const int32_t removeValue) {
	if (Data* const record = data()) {
		record->RemoveKey(removeValue);
	}
	OnKeyCountUpdated.Raise();
}

// Announces the skin the library currently loads for this kind and does not alter the selection.
// The caller therefore updates the record first, as the unlock cheats do.
void GameManager::ChangeSelectedSkin(const SkinType skinType) {
	const Library* const library = Library::Instance();
	if (library == nullptr) {
		Debug::LogWarning("[GameManager] There is no Library; the selected skin is not shown");
		return;
	}
	switch (skinType) {
	case SkinType::Wagon: OnWagonSkinUpdated.Raise(library->GetLoadedWagonSkin()); break;
	case SkinType::Passenger: OnPassengerSkinUpdated.Raise(library->GetLoadedPassengerSkin()); break;
	}
}

// The handlers are static, so they can be registered before a game manager exists; the scene
// builder does this near the start of its work.
void GameManager::InstallCheats() {
	using Engine::Reflection::CheatRegistry;
	using Engine::Reflection::SelectionCheatAttribute;
	using Engine::Reflection::ToggleCheatAttribute;
	const std::string module = Engine::Reflection::MarkedEnumerations::MainModuleName();
	constexpr int32_t ONE = 1;
	CheatRegistry::Register(
	    module, TYPE_NAME, "SetCurrentLevel",
	    SelectionCheatAttribute("Set current level", ONE, ONE, ONE, std::numeric_limits<int32_t>::max()),
	    &GameManager::SetCurrentLevel);
	CheatRegistry::Register(module, TYPE_NAME, "SetKeyCount",
	                        SelectionCheatAttribute("Set key count", ONE, Data::MAX_KEY_COUNT, 0, Data::MAX_KEY_COUNT),
	                        &GameManager::SetKeyCount);
	CheatRegistry::Register(module, TYPE_NAME, "SetPassengerSkinUnlock",
	                        SelectionCheatAttribute("Set skin passenger unlock", ONE, 6, ONE, 6),
	                        &GameManager::SetPassengerSkinUnlock);
	CheatRegistry::Register(module, TYPE_NAME, "SetWagonSkinUnlock",
	                        SelectionCheatAttribute("Set skin wagon unlock", ONE, 6, ONE, 6),
	                        &GameManager::SetWagonSkinUnlock);
	CheatRegistry::Register(module, TYPE_NAME, "ForceSelectedSkin", ToggleCheatAttribute("Force Selected Skin", false),
	                        &GameManager::ForceSelectedSkin);
	CheatRegistry::Register(module, TYPE_NAME, "ForceIdleMovement",
	                        ToggleCheatAttribute("Force Passenger Idle Movement", false),
	                        &GameManager::ForceIdleMovement);
}

// Takes the number as shown to the player: 5 stores 4, and 1 or less stores 0. Subtracting in 64
// bits keeps the smallest int32_t from wrapping around.
void GameManager::SetCurrentLevel(const int32_t level) {
	GameManager* const manager = Instance();
	if (manager == nullptr || manager->data() == nullptr) {
		return;
	}
	// Computed in single precision, as the menu hands its value; saturated so the shown number still fits.
	const float index = std::max(0.0f, static_cast<float>(static_cast<int64_t>(level) - 1));
	// The cap is tested while the value is still a float. The largest int32_t less one rounds up
	// to 2147483648 in single precision, and converting that back to int32_t would be undefined.
	manager->data()->level =
	    index >= static_cast<float>(Data::MAX_LEVEL) ? Data::MAX_LEVEL : static_cast<int32_t>(index);
	manager->InMenu();
}

void GameManager::SetKeyCount(const int32_t keyCount) {
	GameManager* const manager = Instance();
	if (manager == nullptr || manager->data() == nullptr) {
		return;
	}
	manager->data()->KeyCount = std::clamp(keyCount, 0, Data::MAX_KEY_COUNT);
	manager->OnKeyCountUpdated.Raise();
}

void GameManager::SetPassengerSkinUnlock(const int32_t unlockCount) {
	GameManager* const manager = Instance();
	if (manager == nullptr || manager->data() == nullptr) {
		return;
	}
	// At least the starting skin stays unlocked.
	SetUnlocks(manager->data()->PassengerSkinsUnlocked, std::max(unlockCount, 1));
	// The skin worn until now may just have been locked, so the choice returns to the first one,
	// which stays open. The event follows, so listeners load the new choice.
	manager->data()->CurrentSkinPassengerID = 0;
	manager->ChangeSelectedSkin(SkinType::Passenger);
}

void GameManager::SetWagonSkinUnlock(const int32_t unlockCount) {
	GameManager* const manager = Instance();
	if (manager == nullptr || manager->data() == nullptr) {
		return;
	}
	// The floor of 1 keeps the first wagon skin open, which the selection of index 0 below relies
	// on.
	SetUnlocks(manager->data()->WagonSkinsUnlocked, std::max(unlockCount, 1));
	manager->data()->CurrentSkinWagonID = 0;
	manager->ChangeSelectedSkin(SkinType::Wagon);
}

void GameManager::ForceSelectedSkin(const bool value) {
	if (Instance() == nullptr) {
		return;
	}
	Library* const library = Library::Instance();
	if (library == nullptr) {
		return;
	}
	// Set before the event is raised, because passengers read this flag from the library when the
	// event makes them choose a skin again.
	library->ForceSelectedSkin = value;
	OnPassengerSkinUpdated.Raise(library->GetLoadedPassengerSkin());
}

// The library keeps the flag and the character manager is told directly; either may be absent
// without holding back the other.
void GameManager::ForceIdleMovement(const bool value) {
	if (Instance() == nullptr) {
		return;
	}
	if (Library* const library = Library::Instance()) {
		library->ForceIdleMovement = value;
	}
	if (CharacterManager* const train = CharacterManager::Instance()) {
		train->ForceIdleMovement(value);
	}
}
} // namespace Mirrowick::Brenk

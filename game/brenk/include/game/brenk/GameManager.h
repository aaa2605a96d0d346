#pragma once

#include "game/brenk/Data.h"
#include "game/brenk/PassengerSkinDataAsset.h"
#include "game/brenk/SkinType.h"
#include "game/brenk/WagonSkinDataAsset.h"

#include "game_template/core/LevelBasedGameManager.h"
#include "game_template/core/State.h"

#include "toolkit/controls/SimpleGameControls.h"

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <memory>

namespace Mirrowick::Brenk {
/// The train game's one game manager: the only component that changes the state, owner of the saved record, the
/// key count and the skin-change events. Main thread only.
class GameManager : public Quennel::GameTemplate::LevelBasedGameManager<GameManager, Data> {
public:
	static constexpr int32_t TARGET_FRAME_RATE = 60;

	/// Registers the game's developer cheats; calling it again does nothing.
	static void InstallCheats();

	/// Clears hasWin and enters MENU, where the next level is built.
	void InMenu() override;
	void InShop();
	void InChestRoom();
	/// Logs the level start, then enters INGAME.
	void InGame() override;
	void InWin() override;
	void InLose() override;
	void InSettings() override;
	/// The end of a won level: haptic, analytics, WIN, the level index raised, sound, rate dialog, save. Only the
	/// first end of a level counts: a second Win or Lose before the next menu is ignored with a log line.
	void Win() override;
	/// The end of a lost level: haptic, analytics, LOSE, sound, save; the level index stays.
	void Lose() override;
	/// Raises the level index only (no save, no state change).
	void SkipLevel();
	void SaveData();
	[[nodiscard]] bool CanShowChestRoom() const;
	/// Keys + addValue, at most 3, then OnKeyCountUpdated even when unchanged.
	void AddKey(int32_t addValue);
	/// Keys - removeValue, at least 0, then OnKeyCountUpdated even when unchanged.
	void RemoveKey(int32_t removeValue);
	/// Tells the skin components about the newly selected skin of that type.
	void ChangeSelectedSkin(SkinType skinType);

	// Cheats: nothing without a game manager; the record changes in memory only.
	static void SetCurrentLevel(int32_t level);
	static void SetKeyCount(int32_t keyCount);
	static void SetPassengerSkinUnlock(int32_t unlockCount);
	static void SetWagonSkinUnlock(int32_t unlockCount);
	static void ForceSelectedSkin(bool value);
	static void ForceIdleMovement(bool value);

	/// Raised after every change of the key count made here.
	Engine::Event<GameManager> OnKeyCountUpdated;
	static inline Engine::Event<GameManager, const PassengerSkinDataAsset*> OnPassengerSkinUpdated;
	static inline Engine::Event<GameManager, const WagonSkinDataAsset*> OnWagonSkinUpdated;

	// FLOW
	Quennel::GameTemplate::State m_StartingState = Quennel::GameTemplate::State::MENU;
	int32_t m_ShowRateDialogLevel = 5;

	/// Authored: "m_StartingState" (the state's number) and "m_ShowRateDialogLevel".
	static void FromJson(const Engine::Json& json, GameManager& game);

protected:
	void Awake() override;
	void Start() override;
	void Update() override;

private:
	/// Whether this level end is the first since the last menu; logs and refuses a second one.
	[[nodiscard]] bool BeginLevelEnd(const char* operation);

	std::unique_ptr<Tarvo::Controls::SimpleGameControls> m_GameControls;
	bool m_LevelEnded = false;
	Engine::Subscription m_RewardClaimed;
};
} // namespace Mirrowick::Brenk

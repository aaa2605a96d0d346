#pragma once

#include "game/brenk/LevelInfo_Brenk.h"
#include "game/brenk/ProceduralLevelCreator.h"

#include "game_template/core/State.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"
#include "foundations/core/SingletonComponent.h"

#include <cstdint>
#include <vector>

namespace Mirrowick::Brenk {
/// Owns the level being played: rebuilds it at each entry into the menu (but on the way back from the settings or
/// the shop), keeps the shown number and the counters of the running level, knows the key levels and wins the level
/// at once or after a delay. Main thread only.
class LevelManager : public Tarvo::Core::Singletons::SingletonComponent<LevelManager> {
public:
	/// WIN: the picked-up key is forgotten. MENU, unless coming back from SETTINGS or SKIN: the level is rebuilt.
	void LoadLevel(Quennel::GameTemplate::State state);
	/// Destroys the current level's tree within the call, and stops a pending delayed win.
	void CleanLevel();
	/// Builds the level of the saved index under m_Parent: the hand-made model while there is one for the index,
	/// otherwise a procedural level. Logs an error and builds nothing when the Library lists no model.
	void CreateLevel();
	/// On a hand-made key level whose key was already picked up, removes the key of the first key brick.
	void CheckKeyInLevel();
	/// The three counters back to 0.
	void Initialize();
	void EarnCurrency(int32_t amount) { m_CurrencyToEarn += amount; }
	void EndStackingCount(int32_t count) { m_StackingCount = count; }
	void EndFlyerCollected() { m_EndFlyersCount += 1; }
	/// The game manager's Win, at once.
	void TriggerWin();

	/// Authored: "m_KeyLevels" (shown level numbers) and "m_KeyLevelModulo".
	static void FromJson(const Engine::Json& json, LevelManager& levels);
	/// The camera turns to its win root at once; the game manager's Win comes delay seconds of game time later,
	/// unless the level is cleaned first.
	void TriggerWin(float delay);
	/// Whether the saved level index is a key level.
	[[nodiscard]] bool InKeyLevel(bool checkNeedKey) const;
	/// True while the record's key has not been picked up.
	[[nodiscard]] bool NeedKey() const;
	/// Whether the level of index is a key level; with checkNeedKey, never once the key was picked up.
	[[nodiscard]] bool IsKeyLevel(int32_t index, bool checkNeedKey) const;
	/// A key pickup, wherever it was: the record's key is recovered.
	void OnRecoverKey(const Engine::Vector3& position);

	[[nodiscard]] Engine::Transform* LevelRoot() const;
	[[nodiscard]] LevelInfo_Brenk* LevelInfo() const { return m_LevelInfo.Get(); }
	[[nodiscard]] int32_t Level() const { return m_Level; }
	[[nodiscard]] int32_t CurrencyToEarn() const { return m_CurrencyToEarn; }
	[[nodiscard]] int32_t StackingCount() const { return m_StackingCount; }
	[[nodiscard]] int32_t EndFlyersCount() const { return m_EndFlyersCount; }
	/// True while the saved level index is below the number of hand-made models.
	[[nodiscard]] bool IsCurrentLevelIsHandMade() const;

	/// Parent of every built level.
	Engine::Handle<Engine::Transform> m_Parent;
	/// Makes the levels after the hand-made ones; none: the hand-made models come round again.
	Engine::Handle<Mirrowick::Brenk::ProceduralLevelCreator> m_ProceduralLevelCreator;
	/// Shown level numbers that are key levels; the last one anchors the repetition.
	std::vector<int32_t> m_KeyLevels{3, 4, 6};
	/// After the last listed key level, every this-many levels is a key level; 0 adds none.
	int32_t m_KeyLevelModulo = 2;
	Engine::Handle<LevelInfo_Brenk> m_LevelInfo;
	/// The shown number of the level being played (level index + 1).
	int32_t m_Level = 1;
	/// The coins of the level's purse, credited by the win screen.
	int32_t m_CurrencyToEarn = 0;
	/// Passengers on board at the run-out: the score of the level's success.
	int32_t m_StackingCount = 0;
	/// End-of-level flyers boarded.
	int32_t m_EndFlyersCount = 0;

protected:
	/// Subscribes to the state changes of the scene's state manager.
	void Awake() override;

private:
	Engine::Routine DelayedWin(float delay);
	/// The level's paths sampled at the train's spacing, then the train set on them; nothing without a train.
	void PrepareTrain();
	/// Places a copy of the hand-made model under m_Parent at this object's position, unrotated.
	void BuildHandMadeLevel(const std::string& model);

	Engine::Subscription m_StateChange;
	Engine::Subscription m_RecoverKey;
	Engine::RoutineHandle m_DelayedWin;
};
} // namespace Mirrowick::Brenk

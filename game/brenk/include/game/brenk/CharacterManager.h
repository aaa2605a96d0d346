#pragma once

#include "game/brenk/CharacterController.h"
#include "game/brenk/ObstacleType.h"
#include "game/brenk/WagonPlace.h"

#include "game_template/core/State.h"

#include "toolkit/audio/AudioManager.h"
#include "toolkit/bezier/BezierPath.h"

#include "engine/core/ComponentSubscription.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "foundations/core/SingletonComponent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Mirrowick::Brenk {
class StickmanBehaviour;
class WagonModel;
class WagonView;

/// The current level's train: the ordered wagons (index 0 leads), the steering, boarding, the removals obstacles
/// ask for and the loop sounds. Other components reach it through Instance(). Main thread only.
///
/// Per physics step it advances the lead, lays every other wagon spacing x index behind it on the same chain, then
/// moves the camera; late in each frame it applies the queued removals (losing the level when the last wagon goes),
/// then sets the loop sounds. On an empty train the operations that need a wagon do nothing and log once per cause.
class CharacterManager : public Tarvo::Core::Singletons::SingletonComponent<CharacterManager> {
public:
	static constexpr std::string_view TWEEN_RESET_DELTA = "ResetDelta";
	/// The registered template the debug key and the cheat make passengers from.
	static constexpr std::string_view STICKMAN_TEMPLATE = "Passenger";
	/// The registered template appended wagons are made from unless the train names another.
	static constexpr std::string_view WAGON_TEMPLATE = "Wagon";

	/// Raised with the new wagon count after a wagon is appended and after one is taken out.
	static inline Engine::Event<CharacterManager, int32_t> OnWagonCountChanged;

	static void FromJson(const Engine::Json& json, CharacterManager& component);
	/// Registers the cheat "Set Passenger Count"; calling it again does nothing.
	static void InstallCheats();

	/// The train in order (the list itself); destroyed wagons read null until the next change of the train.
	[[nodiscard]] const std::vector<Engine::Handle<WagonModel>>& Wagons() const { return m_Wagons; }
	[[nodiscard]] int WagonCount() const { return static_cast<int>(m_Wagons.size()); }
	/// The lead wagon; nullptr (logged once) on an empty train.
	[[nodiscard]] WagonModel* FirstWagon();
	/// The steering value in degrees of tilt, within the Library's m_AngleValueMax.
	[[nodiscard]] float LateralInputDelta() const { return m_LateralInputDelta; }
	/// The lead's IsGrounded; false (logged once) on an empty train.
	[[nodiscard]] bool IsGrounded();
	/// The position of wagon in the train, or -1.
	[[nodiscard]] int IndexOf(const WagonModel& wagon) const;

	/// Prepares the authored wagons once the level's paths are sampled; the first level's lead loses two passengers.
	void Initialization();
	void SetWagonsPaths(const std::vector<Engine::Handle<Tarvo::Bezier::BezierPath>>& paths, bool initialize);
	void AddWagonPath(const std::vector<Engine::Handle<Tarvo::Bezier::BezierPath>>& paths);
	void ActiveWagonIndex(int index);
	void SetWagonsIndex();
	/// An index outside the train is logged and ignored.
	void SetWagonIndex(int index);
	void SetWagonIndex(WagonModel& wagon, int index);
	/// Puts one trailing wagon spacing x its index behind distance (the lead's distance when none) on the chain.
	void SetWagonPathPositionByIndex(int index, std::optional<float> distance = std::nullopt);
	void SetWagonPathPositionByIndex(WagonModel& wagon, std::optional<float> distance = std::nullopt);

	/// Passenger i boards with a delay of m_OffsetDelay x i seconds.
	void AddStickmans(const std::vector<Engine::Handle<StickmanBehaviour>>& stickmans);
	/// Seats one passenger on the first free seat, appending a wagon when every seat is taken; it jumps after
	/// m_OffsetDelay x index seconds. The seat counts as taken at once.
	void AddStickman(StickmanBehaviour& stickman, int index);
	/// The first free seat of the train, wagons then seats in order; both null when every seat is taken.
	[[nodiscard]] std::pair<WagonModel*, WagonPlace*> GetNextAvailableWagonPlace();
	void AddStickmanInWagonPlace(WagonModel& wagon, WagonPlace& place, StickmanBehaviour& stickman, float delay);
	/// Appends a wagon at once behind the last, growing after delay seconds; nullptr on an empty train.
	WagonModel* AddWagonInstantly(float delay);

	/// Queues the removal of one wagon for late in this frame; dropped when every wagon is already queued.
	void RemoveWagon(ObstacleType type);
	/// Queues one removal per wagon, whatever is already queued.
	void RemoveAllWagons(ObstacleType type);
	/// Applies the queued removals, lead first; the level is lost right after the last wagon goes.
	void CheckAddRemoveWagons();
	void RemoveWagonInstantly(ObstacleType type);
	/// Takes the lead wagon out; the next one leads on at its speed from where it stands.
	void RemoveWagonFromList(WagonModel& wagon);
	void CheckLose();
	void ManageWagon();
	/// The run-out consumes the lead wagon; the level is won one second after the last one.
	void DisappearFirstWagon();
	[[nodiscard]] int GetPassengerCount() const;
	[[nodiscard]] int GetFutureFirstWagon(int multiplierCount) const;
	void EndCameraParameters(bool end, int multiplierCount);

	void StateManager_OnStateChange(Quennel::GameTemplate::State state);
	void CharacterController_OnMove(Engine::Vector2 delta);
	void CharacterController_OnRelease(Engine::Vector2 position);
	/// Starts the return of the steering to 0 (after m_ResetDeltaDelay seconds, over m_ResetDeltaDuration).
	void LaunchResetDelta();
	void OnUpdateResetDelta();
	void SetSounds();
	void StopWagonSound();
	void ManageEffect();
	void ForceIdleMovement(bool value);

	/// The cheat "Set Passenger Count": the train cut back to its lead, then count passengers boarded.
	static void ChangePassangerCount(float count);
	void CheatRemoveStickMan();
	void CheatAddStickMan(int count);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	float m_RotationSpeed = 2.0f;
	float m_ResetDeltaDuration = 0.3f;
	float m_ResetDeltaDelay = 0.1f;
	float m_OffsetDelay = 0.1f;
	float m_AlphaMeteorEffectMax = 0.5f;
	Engine::Vector2 m_MinMaxEffectCount{0.0f, 0.0f};
	Engine::Vector2 m_MinMaxWagonSoundSpeed{5.0f, 20.0f};
	Engine::Vector2 m_MinMaxWagonSoundVolume{0.2f, 0.6f};
	Engine::Vector2 m_MinMaxWagonSoundPitch{0.8f, 1.2f};
	Engine::Vector2 m_MinMaxWindSoundSpeed{12.5f, 20.0f};
	Engine::Vector2 m_MinMaxWindSoundVolume{0.0f, 0.4f};
	Engine::Vector2 m_MinMaxWindSoundPitch{0.9f, 1.1f};
	float m_DriftSoundMaxVolume = 0.5f;
	/// This object's controller when none is set.
	Engine::Handle<CharacterController> m_CharacterController;
	/// The registered template appended wagons are made from.
	std::string m_WagonTemplate{WAGON_TEMPLATE};
	/// The authored wagons in train order; the wagons among this object's children, in order, when none is set.
	std::vector<Engine::Handle<WagonModel>> m_Wagons;
	std::vector<Engine::Handle<Engine::ParticleSystem>> m_MeteorSpeedEffects;
	std::shared_ptr<Engine::Material> m_MeteorEffectMaterial;
	float m_LateralInputDelta = 0.0f;
	std::vector<ObstacleType> m_RemoveWagonObstacleTypes;
	bool m_IsActiveEffect = false;
	Tarvo::Audio::SoundSource m_DriftAudioSource;
	Tarvo::Audio::SoundSource m_WagonAudioSource;
	Tarvo::Audio::SoundSource m_WindAudioSource;

protected:
	void Awake() override;
	void FixedUpdate() override;
	/// The debug keys (development builds only): A adds a passenger (five with left Shift), R removes a wagon.
	void Update() override;
	void LateUpdate() override;
	void OnDestroy() override;

private:
	/// Why an operation that needs a wagon found none; each logs once per train.
	enum class EmptyTrainCause {
		FirstWagon,
		IsGrounded,
		AddWagon,
		ResetDelta,
		Disappear,
		CheatRemove,
		DebugAdd,
		EndCamera,
		Count
	};
	[[nodiscard]] bool GuardEmptyTrain(EmptyTrainCause cause);
	[[nodiscard]] WagonModel* LeadWagon() const;
	void SetSound(const Tarvo::Audio::SoundSource& source, float volume, std::optional<float> pitch) const;
	void AddDebugStickmans(int count);
	void SubscribeController();
	void ReadDebugKeys();

	Engine::ComponentSubscription m_StateSubscription;
	Engine::ComponentSubscription m_MoveSubscription;
	Engine::ComponentSubscription m_ReleaseSubscription;
	Engine::ComponentSubscription m_LateFrameHook;
	unsigned m_LoggedEmptyCauses = 0;
};
} // namespace Mirrowick::Brenk

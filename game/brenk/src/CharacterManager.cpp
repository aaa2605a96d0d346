/*
 * Runs the train: an ordered list of wagons whose front entry leads and sets the distance for the
 * rest. Each fixed step moves the lead along its path, places the others from its distance and
 * then lets the camera follow. Boarding passengers fill free seats from the front and append a
 * wagon when there are none. Removals are only queued when requested; a late-frame hook carries
 * them out from the front, hands the lead to the next wagon and reports the loss once the list is
 * empty.
 */
#include "game/brenk/CharacterManager.h"

#include "AuthoredLinks.h"
#include "TrainJson.h"
#include "game/brenk/CameraManager.h"
#include "game/brenk/FollowSmoothDamp.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/StickmanBehaviour.h"
#include "game/brenk/WagonModel.h"
#include "game/brenk/WagonView.h"

#include "game_template/core/StateManager.h"

#include "foundations/core/Debug.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>

namespace Mirrowick::Brenk {
using Engine::Handle;
using Quennel::GameTemplate::State;
using Quennel::GameTemplate::StateManager;

namespace {
// Indexed by the numeric value of EmptyTrainCause, so the order and number of entries must match
// that enum.
constexpr std::array<const char*, 8> EMPTY_TRAIN_MESSAGES = {
    "[CharacterManager] FirstWagon on an empty train: none",
    "[CharacterManager] IsGrounded on an empty train: false",
    "[CharacterManager] AddWagonInstantly on an empty train: nothing appended",
    "[CharacterManager] Steering return on an empty train: no wagon tilts",
    "[CharacterManager] DisappearFirstWagon on an empty train: nothing consumed",
    "[CharacterManager] Passenger cheat on an empty train: nothing removed",
    "[CharacterManager] Debug passengers on an empty train: none added",
    "[CharacterManager] EndCameraParameters on an empty train: no wagon to aim at",
};
} // namespace

void CharacterManager::FromJson(const Engine::Json& json, CharacterManager& component) {
	TrainJson::Read(json, "m_RotationSpeed", component.m_RotationSpeed);
	TrainJson::Read(json, "m_ResetDeltaDuration", component.m_ResetDeltaDuration);
	TrainJson::Read(json, "m_ResetDeltaDelay", component.m_ResetDeltaDelay);
	TrainJson::Read(json, "m_OffsetDelay", component.m_OffsetDelay);
	TrainJson::Read(json, "m_AlphaMeteorEffectMax", component.m_AlphaMeteorEffectMax);
	TrainJson::Read(json, "m_MinMaxEffectCount", component.m_MinMaxEffectCount);
	TrainJson::Read(json, "m_MinMaxWagonSoundSpeed", component.m_MinMaxWagonSoundSpeed);
	TrainJson::Read(json, "m_MinMaxWagonSoundVolume", component.m_MinMaxWagonSoundVolume);
	TrainJson::Read(json, "m_MinMaxWagonSoundPitch", component.m_MinMaxWagonSoundPitch);
	TrainJson::Read(json, "m_MinMaxWindSoundSpeed", component.m_MinMaxWindSoundSpeed);
	TrainJson::Read(json, "m_MinMaxWindSoundVolume", component.m_MinMaxWindSoundVolume);
	TrainJson::Read(json, "m_MinMaxWindSoundPitch", component.m_MinMaxWindSoundPitch);
	TrainJson::Read(json, "m_DriftSoundMaxVolume", component.m_DriftSoundMaxVolume);
	TrainJson::Read(json, "m_WagonTemplate", component.m_WagonTemplate);
	AuthoredLinks::Link(json, "m_CharacterController", component, component.m_CharacterController);
	AuthoredLinks::LinkList(json, "m_Wagons", component, component.m_Wagons);
	AuthoredLinks::LinkList(json, "m_MeteorSpeedEffects", component, component.m_MeteorSpeedEffects);
}

void CharacterManager::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_CharacterController);
	for (Handle<WagonModel>& wagon : m_Wagons) {
		map.Remap(wagon);
	}
	for (Handle<Engine::ParticleSystem>& effect : m_MeteorSpeedEffects) {
		map.Remap(effect);
	}
}

void CharacterManager::Awake() {
	if (!m_CharacterController) {
		m_CharacterController = GetComponent<CharacterController>();
	}
	// Without authored wagons the direct children are taken in sibling order, so the first child
	// with a wagon component becomes the lead.
	if (m_Wagons.empty()) {
		const Engine::Transform& self = transform();
		for (int i = 0; i < self.childCount(); ++i) {
			if (WagonModel* wagon = self.GetChild(i)->sceneObject().GetComponent<WagonModel>()) {
				m_Wagons.emplace_back(wagon);
			}
		}
	}
	if (StateManager* states = StateManager::Instance()) {
		m_StateSubscription =
		    states->UpdateStateChange.Subscribe([this](const State state) { StateManager_OnStateChange(state); });
	}
	SubscribeController();
	// The removals go first thing late in the frame, before any late update can see the train.
	m_LateFrameHook =
	    Engine::FrameLoop::AddPhaseHook(Engine::FramePhase::Tweens, [handle = Handle<CharacterManager>(this)] {
		    // The hook holds a handle rather than a bare pointer, so it can tell when the manager
		    // is gone. While the manager is disabled, queued removals stay in the list and are
		    // carried out once it is active again.
		    if (CharacterManager* manager = handle.Get(); manager != nullptr && manager->isActiveAndEnabled()) {
			    manager->CheckAddRemoveWagons();
		    }
	    });
}

void CharacterManager::SubscribeController() {
	CharacterController* controller = m_CharacterController.Get();
	if (controller == nullptr) {
		return;
	}
	m_MoveSubscription =
	    controller->OnMove.Subscribe([this](const Engine::Vector2 delta) { CharacterController_OnMove(delta); });
	m_ReleaseSubscription = controller->OnRelease.Subscribe(
	    [this](const Engine::Vector2 position) { CharacterController_OnRelease(position); });
}

void CharacterManager::OnDestroy() {
	m_LateFrameHook.Reset();
	m_MoveSubscription.Reset();
	m_ReleaseSubscription.Reset();
	m_StateSubscription.Reset();
}

// Returns true when there is no usable lead, which covers both an empty list and a front handle
// that no longer resolves. Each cause has one bit in the mask, so its warning is logged once per
// manager instead of on every frame: a cause of value 2 uses bit 4.
bool CharacterManager::GuardEmptyTrain(const EmptyTrainCause cause) {
	if (LeadWagon() != nullptr) {
		return false;
	}
	const unsigned bit = 1u << static_cast<unsigned>(cause);
	if ((m_LoggedEmptyCauses & bit) == 0) {
		m_LoggedEmptyCauses |= bit;
		Debug::LogWarning(EMPTY_TRAIN_MESSAGES[static_cast<std::size_t>(cause)], this);
	}
	return true;
}

WagonModel* CharacterManager::LeadWagon() const {
	return m_Wagons.empty() ? nullptr : m_Wagons.front().Get();
}

WagonModel* CharacterManager::FirstWagon() {
	return GuardEmptyTrain(EmptyTrainCause::FirstWagon) ? nullptr : LeadWagon();
}

bool CharacterManager::IsGrounded() {
	// The guard has to come first, since it is what makes the dereference of the lead valid.
	return !GuardEmptyTrain(EmptyTrainCause::IsGrounded) && LeadWagon()->IsGrounded();
}

// Gives -1 for a wagon that is not part of the train.
int CharacterManager::IndexOf(const WagonModel& wagon) const {
	for (std::size_t i = 0; i < m_Wagons.size(); ++i) {
		if (m_Wagons[i].Get() == &wagon) {
			return static_cast<int>(i);
		}
	}
	return -1;
}

// Links every wagon to the view of the one ahead and numbers it by its place in the list. The lead
// gets null, and so does a wagon whose predecessor no longer resolves.
void CharacterManager::Initialization() {
	for (std::size_t i = 0; i < m_Wagons.size(); ++i) {
		WagonModel* wagon = m_Wagons[i].Get();
		if (wagon == nullptr) {
			continue;
		}
		WagonModel* ahead = i > 0 ? m_Wagons[i - 1].Get() : nullptr;
		wagon->Initialization(ahead != nullptr ? ahead->WagonView() : nullptr, 0.0f);
		if (Tarvo::Bezier::PathFollower* follower = wagon->PathFollower()) {
			follower->Initialization();
		}
		SetWagonIndex(static_cast<int>(i));
	}
	const LevelManager* level = LevelManager::Instance();
	// On level 1 the lead gives up two passengers. This has to follow the loop, which initializes
	// the wagon first.
	if (level != nullptr && level->m_Level == 1) {
		if (WagonModel* lead = LeadWagon()) {
			lead->RemovePassenger();
			lead->RemovePassenger();
		}
	}
}

// All wagons share the same path list, because they are placed by one common distance measured
// along it.
void CharacterManager::SetWagonsPaths(const std::vector<Handle<Tarvo::Bezier::BezierPath>>& paths,
                                      const bool initialize) {
	for (const Handle<WagonModel>& handle : m_Wagons) {
		if (WagonModel* wagon = handle.Get(); wagon != nullptr && wagon->PathFollower() != nullptr) {
			wagon->PathFollower()->SetPaths(paths, initialize);
		}
	}
}

void CharacterManager::AddWagonPath(const std::vector<Handle<Tarvo::Bezier::BezierPath>>& paths) {
	for (const Handle<WagonModel>& handle : m_Wagons) {
		if (WagonModel* wagon = handle.Get(); wagon != nullptr && wagon->PathFollower() != nullptr) {
			wagon->PathFollower()->AddPaths(paths);
		}
	}
}

void CharacterManager::ActiveWagonIndex(const int index) {
	if (index < 0 || index >= WagonCount()) {
		Debug::LogWarning("[CharacterManager] ActiveWagonIndex outside the train: ignored", this);
		return;
	}
	if (WagonModel* wagon = m_Wagons[static_cast<std::size_t>(index)].Get();
	    wagon != nullptr && wagon->PathFollower() != nullptr) {
		wagon->PathFollower()->Active();
	}
}

void CharacterManager::SetWagonsIndex() {
	for (int i = 0; i < WagonCount(); ++i) {
		SetWagonIndex(i);
	}
}

void CharacterManager::SetWagonIndex(const int index) {
	if (index < 0 || index >= WagonCount()) {
		Debug::LogWarning("[CharacterManager] SetWagonIndex outside the train: ignored", this);
		return;
	}
	if (WagonModel* wagon = m_Wagons[static_cast<std::size_t>(index)].Get()) {
		SetWagonIndex(*wagon, index);
	}
}

void CharacterManager::SetWagonIndex(WagonModel& wagon, const int index) {
	wagon.SetWagonIndex(index);
}

void CharacterManager::SetWagonPathPositionByIndex(const int index, const std::optional<float> distance) {
	if (index < 0 || index >= WagonCount()) {
		return;
	}
	if (WagonModel* wagon = m_Wagons[static_cast<std::size_t>(index)].Get()) {
		SetWagonPathPositionByIndex(*wagon, distance);
	}
}

// Without a given distance the lead's is used, or 0 if there is no lead with a follower. The
// follower is then told to apply the new position at once, so the wagon does not wait for the next
// step.
void CharacterManager::SetWagonPathPositionByIndex(WagonModel& wagon, const std::optional<float> distance) {
	float travelled = 0.0f;
	if (distance.has_value()) {
		travelled = *distance;
	} else if (const WagonModel* lead = LeadWagon(); lead != nullptr && lead->PathFollower() != nullptr) {
		travelled = lead->PathFollower()->DistanceTravelled();
	}
	wagon.SetPathPosition(travelled);
	if (Tarvo::Bezier::PathFollower* follower = wagon.PathFollower()) {
		follower->SetPositionAndRotation();
	}
}

void CharacterManager::FixedUpdate() {
	if (WagonModel* lead = LeadWagon(); lead != nullptr && lead->PathFollower() != nullptr) {
		Tarvo::Bezier::PathFollower& follower = *lead->PathFollower();
		// The lead must move before its distance is read; otherwise the rest of the train would be
		// placed one step behind it.
		follower.ManualUpdate(Engine::Time::FixedDeltaTime());
		const float distance = follower.DistanceTravelled();
		for (int i = 1; i < WagonCount(); ++i) {
			// Every trailing wagon receives the lead's distance unchanged; no spacing is added
			// here.
			SetWagonPathPositionByIndex(i, distance);
		}
	}
	// The camera comes last, so it follows the positions of this step rather than those of the
	// previous one.
	if (CameraManager* camera = CameraManager::Instance()) {
		camera->FollowTarget();
	}
}

void CharacterManager::AddStickmans(const std::vector<Handle<StickmanBehaviour>>& stickmans) {
	// A copy: boarding may change the caller's list (a station refilled meanwhile).
	const std::vector<Handle<StickmanBehaviour>> batch = stickmans;
	for (std::size_t i = 0; i < batch.size(); ++i) {
		if (StickmanBehaviour* stickman = batch[i].Get()) {
			// The list position sets the delay, so passengers board one after another. An entry
			// that no longer resolves is skipped but still leaves its gap in the timing.
			AddStickman(*stickman, static_cast<int>(i));
		}
	}
}

// With an offset of 0.1, the passenger at index 2 waits 0.2. A wagon appended for one passenger is
// in the list when the next one looks for a seat, so the rest of the batch can fill it. If no
// wagon can be made, the passenger is left untouched.
void CharacterManager::AddStickman(StickmanBehaviour& stickman, const int index) {
	const float delay = m_OffsetDelay * static_cast<float>(index);
	const auto [wagon, place] = GetNextAvailableWagonPlace();
	if (wagon != nullptr && place != nullptr) {
		AddStickmanInWagonPlace(*wagon, *place, stickman, delay);
		return;
	}
	WagonModel* appended = AddWagonInstantly(delay);
	if (appended == nullptr) {
		return;
	}
	if (WagonPlace* seat = appended->CheckPlaceAvailable()) {
		AddStickmanInWagonPlace(*appended, *seat, stickman, delay);
	} else {
		Debug::LogWarning("[CharacterManager] The wagon template has no seat: the passenger stays where it is", this);
	}
}

// Searches from the front, so seats freed near the lead are filled before those further back. Both
// pointers are null when the train is full.
std::pair<WagonModel*, WagonPlace*> CharacterManager::GetNextAvailableWagonPlace() {
	for (const Handle<WagonModel>& handle : m_Wagons) {
		if (WagonModel* wagon = handle.Get()) {
			if (WagonPlace* place = wagon->CheckPlaceAvailable()) {
				return {wagon, place};
			}
		}
	}
	return {nullptr, nullptr};
}

void CharacterManager::AddStickmanInWagonPlace(WagonModel& wagon, WagonPlace& place, StickmanBehaviour& stickman,
                                               const float delay) {
	// The seat is taken immediately, and the delay applies only to the passenger's transform
	// update.
	wagon.TakePlace(stickman, place);
	stickman.UpdateTransform(wagon, place, delay);
}

WagonModel* CharacterManager::AddWagonInstantly(const float delay) {
	// A new wagon copies its paths and distance from the lead, so there is nothing to append to
	// without one.
	if (GuardEmptyTrain(EmptyTrainCause::AddWagon)) {
		return nullptr;
	}
	WagonModel& lead = *LeadWagon();
	Engine::SceneObject* object = Engine::Object::Instantiate(m_WagonTemplate, &transform());
	WagonModel* wagon = object != nullptr ? object->GetComponent<WagonModel>() : nullptr;
	if (wagon == nullptr) {
		Debug::LogError("[CharacterManager] The wagon template \"" + m_WagonTemplate + "\" makes no wagon", this);
		// An instance without a wagon component would otherwise remain as a stray child of the
		// train.
		if (object != nullptr) {
			Engine::Object::Destroy(object);
		}
		return nullptr;
	}
	// The paths go in before the wagon is positioned, as its distance only has meaning along them.
	if (wagon->PathFollower() != nullptr && lead.PathFollower() != nullptr) {
		wagon->PathFollower()->SetPaths(lead.PathFollower()->Paths(), true);
	}
	// The count before appending is the new wagon's index: with three wagons in the list it
	// becomes 3.
	wagon->SetWagonIndex(WagonCount());
	SetWagonPathPositionByIndex(*wagon, lead.PathFollower() != nullptr
	                                        ? std::optional<float>(lead.PathFollower()->DistanceTravelled())
	                                        : std::nullopt);
	// Read before the new wagon is appended; afterwards the back of the list would be the wagon
	// itself, linked to its own view.
	WagonModel* last = m_Wagons.back().Get();
	wagon->Initialization(last != nullptr ? last->WagonView() : nullptr, delay);
	m_Wagons.emplace_back(wagon);
	// Raised after the append, so listeners see the wagon in the list and the count that includes
	// it.
	OnWagonCountChanged.Raise(WagonCount());
	return wagon;
}

// Queues at most one removal per wagon. With three wagons, requests are accepted while the queue
// holds 0, 1 or 2 entries; a fourth is refused because 3 is less than 3 + 1.
void CharacterManager::RemoveWagon(const ObstacleType type) {
	if (WagonCount() >= static_cast<int>(m_RemoveWagonObstacleTypes.size()) + 1) {
		m_RemoveWagonObstacleTypes.push_back(type);
	}
}

// Adds one entry per wagon without looking at what is already queued. Three wagons with one
// removal pending give four entries, and the surplus one finds no lead and does nothing.
void CharacterManager::RemoveAllWagons(const ObstacleType type) {
	for (int i = 0; i < WagonCount(); ++i) {
		m_RemoveWagonObstacleTypes.push_back(type);
	}
}

void CharacterManager::CheckAddRemoveWagons() {
	if (m_RemoveWagonObstacleTypes.empty()) {
		return;
	}
	// Only the removals present when the batch begins; anything queued meanwhile is dropped with the clear.
	const std::vector<ObstacleType> pending = m_RemoveWagonObstacleTypes;
	// Iterates over the copy, because ejecting a wagon may queue further removals and so
	// reallocate the member list.
	for (const ObstacleType type : pending) {
		RemoveWagonInstantly(type);
	}
	m_RemoveWagonObstacleTypes.clear();
	// The wagons are renumbered once after the whole batch, so their indices are out of date while
	// it runs.
	SetWagonsIndex();
}

void CharacterManager::RemoveWagonInstantly(const ObstacleType type) {
	WagonModel* lead = LeadWagon();
	if (lead == nullptr) {
		return;
	}
	// The ejection runs while the wagon is still in the list; after it is erased, the next wagon
	// is the lead, and the loss check needs the reduced count.
	lead->Ejection(type);
	RemoveWagonFromList(*lead);
	CheckLose();
}

// Expects the lead: the wagon at index 1 is treated as its successor. That wagon takes over the
// speed and is activated before the erase, so the train keeps its pace when the front is lost.
void CharacterManager::RemoveWagonFromList(WagonModel& wagon) {
	if (WagonCount() > 1) {
		WagonModel* next = m_Wagons[1].Get();
		if (next != nullptr && next->PathFollower() != nullptr && wagon.PathFollower() != nullptr) {
			next->PathFollower()->CopyPathFollowerSpeed(*wagon.PathFollower());
			next->PathFollower()->Active();
		}
	}
	const auto found = std::find(m_Wagons.begin(), m_Wagons.end(), Handle<WagonModel>(&wagon));
	if (found == m_Wagons.end()) {
		return;
	}
	m_Wagons.erase(found);
	// The remaining wagons are relinked before the event, so listeners meet a consistent chain.
	ManageWagon();
	OnWagonCountChanged.Raise(WagonCount());
}

// Once the list is empty, further queued removals return before reaching this check, so one batch
// reports the loss at most once.
void CharacterManager::CheckLose() {
	if (WagonCount() == 0) {
		if (GameManager* game = GameManager::Instance()) {
			game->Lose();
		}
	}
}

// Links each wagon to the view now ahead of it. After a removal the new front gets null and so
// follows nobody.
void CharacterManager::ManageWagon() {
	for (std::size_t i = 0; i < m_Wagons.size(); ++i) {
		WagonModel* wagon = m_Wagons[i].Get();
		if (wagon == nullptr) {
			continue;
		}
		WagonModel* ahead = i > 0 ? m_Wagons[i - 1].Get() : nullptr;
		wagon->ManageWagonView(ahead != nullptr ? ahead->WagonView() : nullptr);
	}
}

int CharacterManager::GetPassengerCount() const {
	int count = 0;
	for (const Handle<WagonModel>& handle : m_Wagons) {
		if (const WagonModel* wagon = handle.Get(); wagon != nullptr && wagon->WagonView() != nullptr) {
			count += wagon->WagonView()->CheckPlaceCountOccupied();
		}
	}
	return count;
}

// Limits the number of wagons to be lost to a valid index: with four wagons a count of 6 gives 3.
// The inner max keeps the upper bound at 0 for an empty train, since std::clamp is undefined when
// the upper bound lies below the lower one.
int CharacterManager::GetFutureFirstWagon(const int multiplierCount) const {
	return std::clamp(multiplierCount, 0, std::max(WagonCount() - 1, 0));
}

void CharacterManager::EndCameraParameters(const bool end, const int multiplierCount) {
	const CameraManager* camera = CameraManager::Instance();
	FollowSmoothDamp* follow = camera != nullptr ? camera->FollowSmoothDamp() : nullptr;
	if (follow != nullptr) {
		// Set before the empty-train check, so the end flag reaches the camera even when there is
		// no wagon left to aim at.
		follow->SetEnd(end);
	}
	if (GuardEmptyTrain(EmptyTrainCause::EndCamera)) {
		return;
	}
	if (follow != nullptr) {
		follow->SetFuturFirstWagonTransform(GetFutureFirstWagon(multiplierCount));
	}
}

// Reaches the passengers seated at the time of the call; those who board later are not affected.
void CharacterManager::ForceIdleMovement(const bool value) {
	for (const Handle<WagonModel>& handle : m_Wagons) {
		if (const WagonModel* wagon = handle.Get(); wagon != nullptr && wagon->WagonView() != nullptr) {
			for (StickmanBehaviour* stickman : wagon->WagonView()->GetStickManInWagonPlaces()) {
				stickman->ForceIdleMovement(value);
			}
		}
	}
}
} // namespace Mirrowick::Brenk

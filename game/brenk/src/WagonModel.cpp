/*
 * Runs one wagon of the train: its place on the path, its colliders, its passengers and its end by
 * ejection or despawning. Awake finds missing references and records authored passengers, Start
 * joints those passengers, and Initialization begins the spawn and later allows the colliders.
 * After that the wagon's index decides both its distance behind the lead and whether its colliders
 * are on. What is seen, and the seats themselves, belong to the WagonView, to which many calls are
 * simply passed on; without a view they do nothing.
 */
#include "game/brenk/WagonModel.h"

#include "AuthoredLinks.h"
#include "TrainJson.h"
#include "TrainLibrary.h"
#include "game/brenk/AudioEvents.h"
#include "game/brenk/Library.h"
#include "game/brenk/StickmanBehaviour.h"

#include "toolkit/audio/AudioManager.h"

#include "engine/random/SharedRandom.h"

namespace Mirrowick::Brenk {
using Engine::Handle;

namespace {
// The impact sound is played at a random pitch from this range, so that repeated landings do not
// sound identical.
constexpr float FALL_IMPACT_PITCH_MIN = 0.7f;
constexpr float FALL_IMPACT_PITCH_MAX = 0.8f;

} // namespace

void WagonModel::FromJson(const Engine::Json& json, WagonModel& component) {
	TrainJson::Read(json, "m_WagonSpacing", component.m_WagonSpacing);
	TrainJson::Read(json, "m_RockObstacleEjection", component.m_RockObstacleEjection);
	TrainJson::Read(json, "m_GateObstacleEjection", component.m_GateObstacleEjection);
	TrainJson::Read(json, "m_PassengerEjectionDelay", component.m_PassengerEjectionDelay);
	using AuthoredLinks::Link;
	Link(json, "m_ShieldAnimation", component, component.m_ShieldAnimation);
	Link(json, "m_ShieldFX", component, component.m_ShieldFX);
	Link(json, "m_PathFollower", component, component.m_PathFollower);
	Link(json, "m_WagonView", component, component.m_WagonView);
	Link(json, "m_Rigidbody", component, component.m_Rigidbody);
	Link(json, "m_MainCollider", component, component.m_MainCollider);
	Link(json, "m_SecondCollider", component, component.m_SecondCollider);
	Link(json, "m_ObjectKillerBehaviour", component, component.m_ObjectKillerBehaviour);
}

void WagonModel::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_ShieldAnimation);
	map.Remap(m_ShieldFX);
	map.Remap(m_PathFollower);
	map.Remap(m_WagonView);
	map.Remap(m_Rigidbody);
	map.Remap(m_MainCollider);
	map.Remap(m_SecondCollider);
	map.Remap(m_ObjectKillerBehaviour);
	// The list is filled in Awake and emptied in Start, so a tree copied in between still carries
	// handles that need remapping.
	for (Handle<StickmanBehaviour>& passenger : m_AuthoredPassengers) {
		map.Remap(passenger);
	}
}

void WagonModel::Awake() {
	if (!m_PathFollower) {
		m_PathFollower = GetComponent<Tarvo::Bezier::PathFollower>();
	}
	if (!m_WagonView) {
		m_WagonView = GetComponentInChildren<Mirrowick::Brenk::WagonView>(true);
	}
	if (!m_Rigidbody) {
		m_Rigidbody = GetComponent<Engine::Rigidbody>();
	}
	if (!m_ObjectKillerBehaviour) {
		m_ObjectKillerBehaviour = GetComponent<ObjectKillerBehaviour>();
	}
	// Comes last because it reads the seats through the view found above.
	RecordAuthoredPassengers();
}

void WagonModel::RecordAuthoredPassengers() {
	Mirrowick::Brenk::WagonView* view = m_WagonView.Get();
	if (view == nullptr) {
		return;
	}
	// A passenger is authored either as the place's own or as a child of its seat.
	for (WagonPlace& place : view->Places()) {
		StickmanBehaviour* stickman = place.m_Stickman.Get();
		Engine::Transform* seat = place.m_Place.Get();
		// The place's own passenger takes precedence; the seat's children are searched only
		// without one, and the first passenger found ends the search.
		for (int i = 0; stickman == nullptr && seat != nullptr && i < seat->childCount(); ++i) {
			stickman = seat->GetChild(i)->sceneObject().GetComponent<StickmanBehaviour>();
		}
		if (stickman != nullptr) {
			// The place is taken already in Awake, while the joint waits for Start. The list
			// carries the passengers from one to the other.
			view->TakePlace(stickman, place);
			m_AuthoredPassengers.emplace_back(stickman);
		}
	}
}

void WagonModel::Start() {
	// No jump brings them, so they are jointed now.
	for (const Handle<StickmanBehaviour>& handle : m_AuthoredPassengers) {
		if (StickmanBehaviour* stickman = handle.Get()) {
			stickman->SitIn(*this);
		}
	}
	m_AuthoredPassengers.clear();
}

// The colliders wait for the delay and the growth together: a delay of 0.3 seconds and a spawn of
// 0.5 give 0.8. Without a view only the delay counts.
void WagonModel::Initialization(Mirrowick::Brenk::WagonView* neighbour, const float appearDelay) {
	Mirrowick::Brenk::WagonView* view = m_WagonView.Get();
	if (view != nullptr) {
		view->Initialization(neighbour, appearDelay);
	}
	const float spawnDuration = view != nullptr ? view->SpawnDuration() : 0.0f;
	StartRoutine(EnableColliderAfter(appearDelay + spawnDuration));
}

Engine::Routine WagonModel::EnableColliderAfter(const float seconds) {
	co_await Engine::Wait::Seconds(seconds);
	// Set before the check, which does nothing while the flag is false.
	m_CanEnableCollider = true;
	CheckEnableCollider();
}

void WagonModel::ManageWagonView(Mirrowick::Brenk::WagonView* neighbour) {
	if (Mirrowick::Brenk::WagonView* view = m_WagonView.Get()) {
		view->ManageWagonView(neighbour);
	}
}

// The index can change while the wagon lives, and a wagon that moves up may come within detection
// range, so the colliders are checked again.
void WagonModel::SetWagonIndex(const int index) {
	m_WagonIndex = index;
	CheckEnableCollider();
}

void WagonModel::CheckEnableCollider() {
	if (m_CanEnableCollider) {
		// The limit is inclusive: with a detection index of 3, wagons 0 to 3 have their colliders
		// on and wagon 4 has them off.
		EnableCollider(TrainLibrary::WagonDetectionIndex() >= m_WagonIndex);
	}
}

void WagonModel::EnableCollider(const bool enable) {
	for (Engine::Collider* collider : {m_MainCollider.Get(), m_SecondCollider.Get()}) {
		if (collider != nullptr) {
			collider->SetEnabled(enable);
		}
	}
}

void WagonModel::SetPathPosition(const float distance) {
	if (Tarvo::Bezier::PathFollower* follower = m_PathFollower.Get()) {
		// The lead wagon, index 0, sits at the given distance. At distance 10 with a spacing of
		// 1.1, wagon 3 is set to 10 - 3.3 = 6.7.
		follower->SetDistanceTravelled(distance - m_WagonSpacing * static_cast<float>(m_WagonIndex));
	}
}

void WagonModel::MakeRotation(const float value) {
	if (Mirrowick::Brenk::WagonView* view = m_WagonView.Get()) {
		view->MakeRotation(value);
	}
}

void WagonModel::LaunchResetRotation(const float value) {
	if (Mirrowick::Brenk::WagonView* view = m_WagonView.Get()) {
		view->LaunchResetRotation(value);
	}
}

WagonPlace* WagonModel::CheckPlaceAvailable() {
	Mirrowick::Brenk::WagonView* view = m_WagonView.Get();
	return view != nullptr ? view->CheckPlaceAvailable() : nullptr;
}

void WagonModel::TakePlace(StickmanBehaviour& stickman, WagonPlace& place) {
	if (Mirrowick::Brenk::WagonView* view = m_WagonView.Get()) {
		view->TakePlace(&stickman, place);
	}
}

int WagonModel::GetPlacesCount() const {
	const Mirrowick::Brenk::WagonView* view = m_WagonView.Get();
	return view != nullptr ? view->PlacesCount() : 0;
}

void WagonModel::RemovePassenger() {
	if (Mirrowick::Brenk::WagonView* view = m_WagonView.Get()) {
		view->RemovePassenger();
	}
}

// Takes the wagon off its path and gives it to physics, then throws out the passengers after a
// delay. The follower stops first so that path and physics do not both move the wagon.
void WagonModel::Ejection(const ObstacleType type) {
	if (Mirrowick::Brenk::WagonView* view = m_WagonView.Get()) {
		view->DisableFx();
	}
	m_CanTrigger = false;
	if (Tarvo::Bezier::PathFollower* follower = m_PathFollower.Get()) {
		follower->Stop();
	}
	Engine::Rigidbody* body = m_Rigidbody.Get();
	if (body != nullptr) {
		// Must come before AddForce, since a kinematic body does not respond to forces.
		body->SetIsKinematic(false);
	}
	// With the flag cleared, a later change of index leaves the colliders alone.
	m_CanEnableCollider = false;
	EnableCollider(false);
	// With None the wagon gets no push and is left to physics. Gate has its own forces, and the
	// remaining types use the rock ones.
	if (body != nullptr && type != ObstacleType::None) {
		const ObstacleEjection& ejection = type == ObstacleType::Gate ? m_GateObstacleEjection : m_RockObstacleEjection;
		body->AddForce(Library::ComputeAddForce(transform(), ejection, 1.0f), Engine::ForceMode::Impulse);
	}
	StartRoutine(EjectPassengersAfter(m_PassengerEjectionDelay, type));
}

Engine::Routine WagonModel::EjectPassengersAfter(const float seconds, const ObstacleType type) {
	co_await Engine::Wait::Seconds(seconds);
	// The view and the killer are looked up after the wait, as either may have gone in the
	// meantime. Passengers are ejected before Kill is called, so they are thrown out first.
	if (Mirrowick::Brenk::WagonView* view = m_WagonView.Get()) {
		view->Ejection(type, 1.0f);
	}
	if (ObjectKillerBehaviour* killer = m_ObjectKillerBehaviour.Get()) {
		killer->Kill();
	}
}

void WagonModel::DespawnWagon() {
	// Cleared for the same reason as in Ejection; here the body stays as it is and no force is
	// applied.
	m_CanEnableCollider = false;
	if (Mirrowick::Brenk::WagonView* view = m_WagonView.Get()) {
		view->DespawnWagon();
	}
	EnableCollider(false);
}

void WagonModel::TriggerShield() {
	if (Tarvo::TweenAnimators::TweenAnimator* animation = m_ShieldAnimation.Get()) {
		// Stopped before playing, so a shield hit during the previous animation starts it from the
		// beginning. The effect below is restarted in the same way.
		animation->Stop();
		animation->Play();
	}
	if (Engine::ParticleSystem* effect = m_ShieldFX.Get()) {
		effect->Stop(true);
		effect->Play(true);
	}
	const Library* library = Library::Instance();
	// The amount comes from the Library, so without one the shield still shows but the wagon keeps
	// its speed.
	if (Tarvo::Bezier::PathFollower* follower = m_PathFollower.Get(); follower != nullptr && library != nullptr) {
		follower->DecreaseForwardSpeed(library->ObstacleSpeedDecreased, false);
	}
}

void WagonModel::Jumping() {
	// The grounded flag is kept here and not in the view, so it changes even for a wagon without
	// one; Landing sets it back.
	m_IsGrounded = false;
	if (Mirrowick::Brenk::WagonView* view = m_WagonView.Get()) {
		view->Jumping();
	}
}

void WagonModel::Landing() {
	m_IsGrounded = true;
	Tarvo::Audio::AudioManager::Play(AudioEvents::Wagon_FallImpact, false,
	                                 Engine::SharedRandom::Range(FALL_IMPACT_PITCH_MIN, FALL_IMPACT_PITCH_MAX));
	if (Mirrowick::Brenk::WagonView* view = m_WagonView.Get()) {
		view->Landing();
	}
}
} // namespace Mirrowick::Brenk

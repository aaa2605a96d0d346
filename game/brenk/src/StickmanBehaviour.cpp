/*
 * Takes one passenger from boarding to riding to being thrown off. UpdateTransform waits, MakeJump
 * moves the figure to its seat, and OnStickmanJumpOnWagon hands over to RideWithPlaceJoint, which
 * SitIn reaches without a jump. There the joint is tied to the wagon's body and the rag doll turns
 * dynamic; EjectStickman later breaks the joint and pushes the main body away. m_PlaceJoint
 * carries the wagon's body from boarding to the ride, so it must be set before RideWithPlaceJoint
 * runs. Handles are resolved at the moment of use, and a missing part just skips its step.
 */
#include "game/brenk/StickmanBehaviour.h"

#include "AuthoredLinks.h"
#include "TrainHaptics.h"
#include "TrainJson.h"
#include "TrainLibrary.h"
#include "game/brenk/AudioEvents.h"
#include "game/brenk/CharacterManager.h"
#include "game/brenk/Library.h"
#include "game/brenk/WagonModel.h"

#include "toolkit/audio/AudioManager.h"

#include "foundations/core/Debug.h"
#include "foundations/engine_extensions/TransformExtensions.h"

#include "engine/physics/LayerMask.h"
#include "engine/random/SharedRandom.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/tween/TweenManager.h"

namespace Mirrowick::Brenk {
using Engine::Handle;
using Tarvo::Audio::AudioManager;

namespace {
constexpr float JOY_PITCH_MIN = 0.9f;
constexpr float JOY_PITCH_MAX = 1.1f;
constexpr float CRY_PITCH_MIN = 1.15f;
constexpr float CRY_PITCH_MAX = 1.25f;
constexpr float CRY_FADE_IN_MAX = 0.25f;
} // namespace

void StickmanBehaviour::FromJson(const Engine::Json& json, StickmanBehaviour& component) {
	TrainJson::Read(json, "m_StartCharacter", component.m_StartCharacter);
	TrainJson::Read(json, "m_JumpPower", component.m_JumpPower);
	TrainJson::Read(json, "m_JumpDuration", component.m_JumpDuration);
	TrainJson::Read(json, "m_RockObstacleEjection", component.m_RockObstacleEjection);
	TrainJson::Read(json, "m_GateObstacleEjection", component.m_GateObstacleEjection);
	TrainJson::Read(json, "m_EjectedLayerName", component.m_EjectedLayerName);
	TrainJson::Read(json, "m_IsAlreadyHere", component.m_IsAlreadyHere);
	TrainJson::Read(json, "m_JumpEndPower", component.m_JumpEndPower);
	TrainJson::Read(json, "m_JumpEndDuration", component.m_JumpEndDuration);
	using AuthoredLinks::Link;
	using AuthoredLinks::LinkList;
	Link(json, "m_MainRigidbody", component, component.m_MainRigidbody);
	Link(json, "m_MainJoint", component, component.m_MainJoint);
	LinkList(json, "m_Rigidbodies", component, component.m_Rigidbodies);
	LinkList(json, "m_Legs", component, component.m_Legs);
	Link(json, "m_Animator", component, component.m_Animator);
	Link(json, "m_ObjectKillerBehaviour", component, component.m_ObjectKillerBehaviour);
	Link(json, "m_FloatingTextTransform", component, component.m_FloatingTextTransform);
	Link(json, "m_IdleForceMovement", component, component.m_IdleForceMovement);
}

// Covers each handle that FromJson links, plus m_PlaceJoint; one left out would keep a clone
// pointing at the parts of the figure it was copied from. A new linked member needs its own line
// here.
void StickmanBehaviour::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_MainRigidbody);
	map.Remap(m_MainJoint);
	for (Handle<Engine::Rigidbody>& body : m_Rigidbodies) {
		map.Remap(body);
	}
	for (Handle<Engine::SceneObject>& leg : m_Legs) {
		map.Remap(leg);
	}
	map.Remap(m_Animator);
	map.Remap(m_ObjectKillerBehaviour);
	map.Remap(m_FloatingTextTransform);
	map.Remap(m_IdleForceMovement);
	map.Remap(m_PlaceJoint);
}

// Authored links win: only unset ones are looked up, on this object or, for the animator, among
// its children.
void StickmanBehaviour::Awake() {
	if (!m_MainRigidbody) {
		m_MainRigidbody = GetComponent<Engine::Rigidbody>();
	}
	if (!m_MainJoint) {
		m_MainJoint = GetComponent<Engine::FixedJoint>();
	}
	if (!m_Animator) {
		m_Animator = GetComponentInChildren<Engine::Animator>(true);
	}
	if (!m_ObjectKillerBehaviour) {
		m_ObjectKillerBehaviour = GetComponent<ObjectKillerBehaviour>();
	}
	if (m_IsAlreadyHere) {
		SetAnimator(false);
	}
	if (m_StartCharacter && TrainLibrary::ForceIdleMovement()) {
		ForceIdleMovement(true);
	}
}

void StickmanBehaviour::UpdateTransform(WagonModel& wagon, const WagonPlace& place, const float delay) {
	const Handle<StickmanBehaviour> self(this);
	const Handle<WagonModel> target(wagon);
	const Handle<Engine::Transform> seat = place.m_Place;
	// The tween changes nothing: it runs from 0 to 1 over delay and serves as a timer. Its
	// callback holds handles rather than references, because the stickman, wagon or seat may be
	// gone when the wait ends; if one is, no jump happens.
	Engine::TweenManager::Default()
	    .To<float>([] { return 0.0f; }, [](const float) {}, 1.0f, delay)
	    .SetEase(Engine::Ease::Linear)
	    .SetTarget(Engine::Tweens::TargetOf(*this))
	    .OnComplete([self, target, seat] {
		    StickmanBehaviour* stickman = self.Get();
		    WagonModel* boarded = target.Get();
		    Engine::Transform* seatTransform = seat.Get();
		    if (stickman != nullptr && boarded != nullptr && seatTransform != nullptr) {
			    stickman->MakeJump(*boarded, *seatTransform);
		    }
	    });
}

void StickmanBehaviour::MakeJump(WagonModel& wagon, Engine::Transform& seat) {
	AudioManager::Play(AudioEvents::WagonJump_Validation);
	TrainHaptics::Vibrate(Quennel::Vibration::HapticType::MediumImpact);
	// The animator stays off from here through the ride, until RemoveRagdoll turns it on again.
	SetAnimator(false);
	m_PlaceJoint = wagon.Rigidbody();
	Engine::Transform& self = transform();
	// Parented first because both tweens aim at local zero, which is the seat's own position and
	// rotation only once the seat is the parent.
	self.SetParent(&seat, true);
	Engine::Tweens::LocalJump(self, Engine::Vector3::zero, m_JumpPower, 1, m_JumpDuration)
	    .SetEase(Engine::Ease::Linear)
	    .OnComplete([handle = Handle<StickmanBehaviour>(this)] {
		    if (StickmanBehaviour* stickman = handle.Get()) {
			    stickman->OnStickmanJumpOnWagon();
		    }
	    });
	// Lasts as long as the jump, so the turn ends on landing; only the jump reports completion.
	Engine::Tweens::LocalRotate(self, Engine::Vector3::zero, m_JumpDuration, Engine::RotateMode::Fast)
	    .SetEase(Engine::Ease::Linear);
}

void StickmanBehaviour::OnStickmanJumpOnWagon() {
	if (TrainLibrary::ForceIdleMovement()) {
		ForceIdleMovement(true);
	}
	PlayJoy();
	RideWithPlaceJoint();
}

void StickmanBehaviour::PlayJoy() const {
	AudioManager::Play(AudioEvents::Wagon_Jump_Joy, false, Engine::SharedRandom::Range(JOY_PITCH_MIN, JOY_PITCH_MAX));
}

void StickmanBehaviour::SitIn(WagonModel& wagon) {
	m_PlaceJoint = wagon.Rigidbody();
	RideWithPlaceJoint();
}

void StickmanBehaviour::RideWithPlaceJoint() {
	if (Engine::FixedJoint* joint = m_MainJoint.Get()) {
		joint->SetConnectedBody(m_PlaceJoint.Get());
	}
	for (const Handle<Engine::SceneObject>& leg : m_Legs) {
		if (Engine::SceneObject* object = leg.Get()) {
			object->SetActive(false);
		}
	}
	for (const Handle<Engine::Rigidbody>& handle : m_Rigidbodies) {
		if (Engine::Rigidbody* body = handle.Get()) {
			// Dynamic first and ContinuousDynamic second, so the mode is not put on a body that is
			// still kinematic. RemoveRagdoll goes the opposite way for the same reason.
			body->SetIsKinematic(false);
			body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
		}
	}
	StartRoutine(ParentToTrainAtEndOfFrame());
}

// Takes the figure off the seat and puts it under the train once the frame ends; from then on the
// joint, not the seat's transform, ties it to its wagon. Without a train the parent stays as it
// is.
Engine::Routine StickmanBehaviour::ParentToTrainAtEndOfFrame() {
	co_await Engine::Wait::EndOfFrame();
	if (CharacterManager* train = CharacterManager::Instance()) {
		transform().SetParent(&train->transform(), true);
	}
}

void StickmanBehaviour::MoveToEjectedLayer() {
	const int layer = Engine::LayerMask::NameToLayer(m_EjectedLayerName);
	// An unknown name gives a negative index; the layer then stays and the ejection goes on.
	if (layer < 0) {
		Debug::LogWarning("[StickmanBehaviour] No layer named \"" + m_EjectedLayerName + "\": the layer stays", this);
		return;
	}
	Tarvo::EngineExtensions::TransformExtensions::SetLayer(transform(), layer);
}

// Reverses the joint and leg steps of RideWithPlaceJoint but leaves the bodies dynamic, so that
// EjectStickman can push them. The joint is destroyed, not just disconnected, so a later SitIn
// would have no joint to connect.
void StickmanBehaviour::ReleaseFromWagon() {
	if (Engine::FixedJoint* joint = m_MainJoint.Get()) {
		Engine::Object::Destroy(joint);
	}
	for (const Handle<Engine::SceneObject>& leg : m_Legs) {
		if (Engine::SceneObject* object = leg.Get()) {
			object->SetActive(true);
		}
	}
}

void StickmanBehaviour::EjectStickman(const ObstacleType type, const float multiplier) {
	if (TrainLibrary::ForceIdleMovement()) {
		ForceIdleMovement(false);
	}
	// Each cry draws its own pitch between 1.15 and 1.25 and a fade-in of up to 0.25, so
	// passengers thrown off together do not sound alike.
	AudioManager::Play(AudioEvents::WagonExplosion_Cry, false,
	                   Engine::SharedRandom::Range(CRY_PITCH_MIN, CRY_PITCH_MAX), std::nullopt,
	                   Engine::SharedRandom::Range(0.0f, CRY_FADE_IN_MAX));
	MoveToEjectedLayer();
	// Must come before the push, or the joint would still hold the figure to the wagon.
	ReleaseFromWagon();
	// ObstacleType::None gives no push, though the cry, the release and the kill still happen.
	// Gate uses the gate values, and the remaining types use the rock values.
	if (Engine::Rigidbody* body = m_MainRigidbody.Get(); body != nullptr && type != ObstacleType::None) {
		const ObstacleEjection& ejection = type == ObstacleType::Gate ? m_GateObstacleEjection : m_RockObstacleEjection;
		body->AddForce(Library::ComputeAddForce(transform(), ejection, multiplier), Engine::ForceMode::Impulse);
	}
	if (ObjectKillerBehaviour* killer = m_ObjectKillerBehaviour.Get()) {
		killer->Kill();
	}
}

void StickmanBehaviour::ForceIdleMovement(const bool value) {
	if (Tarvo::TweenAnimators::TweenAnimator* idle = m_IdleForceMovement.Get()) {
		if (value) {
			idle->Play();
		} else {
			idle->Pause();
		}
	}
}

void StickmanBehaviour::SetAnimator(const bool value) {
	if (Engine::Animator* animator = m_Animator.Get()) {
		animator->SetEnabled(value);
	}
}

void StickmanBehaviour::RemoveAnimator() {
	if (Engine::Animator* animator = m_Animator.Get()) {
		Engine::Object::Destroy(animator);
	}
}

void StickmanBehaviour::RemoveRagdoll() {
	SetAnimator(true);
	for (const Handle<Engine::Rigidbody>& handle : m_Rigidbodies) {
		if (Engine::Rigidbody* body = handle.Get()) {
			body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
			body->SetIsKinematic(true);
		}
	}
}

std::string StickmanBehaviour::CurrencyText(const int amount) {
	return std::string(Library::SHOP_COINS_PREFIX) + std::to_string(amount);
}
} // namespace Mirrowick::Brenk

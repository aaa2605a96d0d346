/*
 * Checks single wagons and the track zones that detect them: tilt and sparks in WagonView,
 * colliders and ejection in WagonModel, and the filtering in WagonTrigger. Tilt starts at the
 * lead's target angle and passes back, each view smoothing towards the one ahead. Some tests call
 * UpdateRotation or OnTriggerEnter directly to isolate one rule, while others step the loop to let
 * physics and timers act. Zones come from MakeZone, and a TriggerLog notes which wagons they
 * report.
 */
#include "TrainWorld.h"

#include "game/brenk/WagonPhysicsTrigger.h"
#include "game/brenk/WagonTrigger.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/VectorExpectations.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using BrenkTests::TrainWorld;
using Engine::Vector3;
using Mirrowick::Brenk::ObstacleType;
using Mirrowick::Brenk::WagonPhysicsTrigger;
using Mirrowick::Brenk::WagonTrigger;
using Mirrowick::Brenk::WagonView;
using Quennel::GameTemplate::State;

namespace {
// Seconds in one frame, also handed to UpdateRotation when a test advances a view by hand.
constexpr float STEP = 0.02f;

/// Records the wagons a track zone reports.
struct TriggerLog {
	// Captures this, so the log must not be moved once built. It is created after the zone it
	// listens to.
	explicit TriggerLog(WagonTrigger& trigger)
	    : Token(trigger.OnWagonTriggerEnter.Subscribe(
	          [this](Mirrowick::Brenk::WagonModel& wagon) { Wagons.emplace_back(wagon); })) {}
	std::vector<Engine::Handle<Mirrowick::Brenk::WagonModel>> Wagons;
	Engine::Subscription Token;
};

// Built inactive so that the box has its size and trigger flag before WagonTrigger is activated;
// the zone's trigger type has to match that flag. The box is 4 wide, 2 high and 0.5 deep along the
// track.
WagonTrigger& MakeZone(const Vector3& position, const bool isTrigger) {
	Engine::SceneObject& zone = Engine::SceneObject::Create("Zone");
	zone.SetActive(false);
	zone.transform().SetPosition(position);
	Engine::BoxCollider& box = zone.AddComponent<Engine::BoxCollider>();
	box.SetSize({4, 2, 0.5f});
	box.SetIsTrigger(isTrigger);
	WagonTrigger& trigger = zone.AddComponent<WagonTrigger>();
	zone.SetActive(true);
	return trigger;
}
} // namespace

TEST_F(TrainWorld, ATiltRunsBackAlongTheTrainOneSmoothingStagePerWagon) {
	CharacterManager& train = CreateTrain(2);
	for (int i = 0; i < 2; ++i) {
		// At speed 5 a step of 0.02 s closes a tenth of the gap: the lead goes from 0 to 2 of its
		// 20, and the second wagon from 0 to 0.2 of the lead's 2.
		Wagon(i).WagonView()->m_ChangeAngleSpeed = 5.0f;
	}
	Loop->Step();
	train.FirstWagon()->MakeRotation(20.0f);
	Loop->Step();
	WagonView& lead = *Wagon(0).WagonView();
	WagonView& second = *Wagon(1).WagonView();
	EXPECT_NEAR(lead.CurrentAngle(), 2.0f, 1e-4f);
	// In the same step: the second wagon reads what the lead shows after its own update.
	EXPECT_NEAR(second.CurrentAngle(), 0.2f, 1e-4f);
	// Leaning right, the lead changed to its right pivot, which carries the tilt from the next step on.
	ASSERT_EQ(lead.RotateTransform(), lead.m_RotateRightTransform.Get());
	Loop->Step();
	// A lean to the right is a negative turn about z, which the Euler angles report as 360 minus
	// the angle.
	Engine::Testing::ExpectNear(lead.RotateTransform()->localEulerAngles(), {0, 0, 360.0f - lead.CurrentAngle()},
	                            1e-3f);

	// Updated before the lead, it would still read 0.
	lead.ResetRotation();
	second.ResetRotation();
	lead.MakeRotation(20.0f);
	second.UpdateRotation(STEP);
	lead.UpdateRotation(STEP);
	EXPECT_FLOAT_EQ(second.CurrentAngle(), 0.0f);
	EXPECT_NEAR(lead.CurrentAngle(), 2.0f, 1e-4f);
}

TEST_F(TrainWorld, ATiltCrossingZeroMovesTheBodyToTheOtherPivotAndItsSparks) {
	CreateTrain(1);
	Loop->Step();
	WagonView& view = *Wagon(0).WagonView();
	// An upright wagon counts as leaning left, so its left sparks run before there is any tilt.
	ASSERT_TRUE(view.IsLeftRotation());
	EXPECT_TRUE(view.m_SparkLeftFX.Get()->isEmitting());
	const Vector3 bodyAt = view.m_Mesh.Get()->position();
	// Half a degree left of upright, so that a single update towards 20 crosses zero.
	view.m_CurrentAngle = -0.5f;
	view.MakeRotation(20.0f);
	view.UpdateRotation(STEP);
	ASSERT_GT(view.CurrentAngle(), 0.0f);
	EXPECT_FALSE(view.IsLeftRotation());
	EXPECT_EQ(view.RotateTransform(), view.m_RotateRightTransform.Get());
	EXPECT_EQ(view.m_Mesh.Get()->parent(), view.m_RotateRightTransform.Get());
	EXPECT_TRUE(view.m_SparkRightFX.Get()->isEmitting());
	EXPECT_FALSE(view.m_SparkLeftFX.Get()->isEmitting());
	// The pivot given up must end without rotation, or the body would start from a stale tilt when
	// it returns to that side.
	EXPECT_EQ(view.m_RotateLeftTransform.Get()->localRotation(), Engine::Quaternion::identity);
	// Untilted again before it changed hands: the body has not moved.
	Engine::Testing::ExpectNear(view.m_Mesh.Get()->position(), bodyAt, 1e-4f);
	// Staying positive keeps the right pivot, which now carries the tilt.
	view.UpdateRotation(STEP);
	EXPECT_FALSE(view.IsLeftRotation());
	EXPECT_NE(view.m_RotateRightTransform.Get()->localRotation(), Engine::Quaternion::identity);
}

TEST_F(TrainWorld, HasRotationOnlyBeyondTheToleranceAndLandingSparksFollowIt) {
	CreateTrain(1);
	Loop->Step();
	WagonView& view = *Wagon(0).WagonView();
	// The limit is 4 degrees on either side and is itself still upright: 4.0 gives false, 4.01
	// gives true.
	const struct Case {
		float Angle;
		bool HasRotation;
	} cases[] = {{4.0f, false}, {-4.0f, false}, {4.01f, true}, {-4.5f, true}, {0.0f, false}};
	for (const Case& c : cases) {
		view.m_CurrentAngle = c.Angle;
		EXPECT_EQ(view.HasRotation(), c.HasRotation) << c.Angle;
	}
	// Within the tolerance a landing sparks on both sides; beyond it, only on the side the wagon
	// leans to.
	const struct Landing {
		float Angle;
		bool Left;
		bool Right;
	} landings[] = {{3.0f, true, true}, {10.0f, false, true}, {-10.0f, true, false}};
	for (const Landing& c : landings) {
		SCOPED_TRACE(c.Angle);
		view.ResetRotation();
		view.m_SparkLeftFX.Get()->Stop();
		view.MakeRotation(c.Angle);
		// Speed 50 over a full second covers the whole gap, so one call puts the view at its
		// target angle instead of a fraction of it.
		view.m_ChangeAngleSpeed = 50.0f;
		view.UpdateRotation(1.0f);
		// Both sides are silenced so that whatever emits after Landing was started by it and not
		// by the tilt update.
		view.m_SparkLeftFX.Get()->Stop();
		view.m_SparkRightFX.Get()->Stop();
		Wagon(0).Jumping();
		EXPECT_FALSE(Wagon(0).IsGrounded());
		Wagon(0).Landing();
		EXPECT_TRUE(Wagon(0).IsGrounded());
		EXPECT_EQ(view.m_SparkLeftFX.Get()->isEmitting(), c.Left);
		EXPECT_EQ(view.m_SparkRightFX.Get()->isEmitting(), c.Right);
		EXPECT_EQ(view.m_SparkLeftFX.Get()->main().maxParticles, view.m_ParticleCountMax);
		// The lock stays on for the length of the burst and hands the sparks back to the tilt when
		// it ends.
		EXPECT_TRUE(view.m_LockFX);
		// After the burst only the side in use sparks, at the tilt's rate again.
		Loop->Step(static_cast<int>(view.m_EmissionDuration / STEP) + 2);
		EXPECT_FALSE(view.m_LockFX);
		EXPECT_EQ(view.m_SparkLeftFX.Get()->isEmitting(), view.IsLeftRotation());
		EXPECT_EQ(view.m_SparkRightFX.Get()->isEmitting(), !view.IsLeftRotation());
	}
}

TEST_F(TrainWorld, OnlyWagonsWithinTheDetectionIndexGetTheirCollidersOnceGrown) {
	CharacterManager& train = CreateTrain(3);
	// The index is inclusive: 1 covers the first two wagons.
	TheLibrary->WagonDetectionIndex = 1;
	// Looks wagons up by their current position, so after a removal the same index means a
	// different wagon.
	const auto colliders = [this](const int i) {
		return std::vector<bool>{Wagon(i).m_MainCollider.Get()->enabled(), Wagon(i).m_SecondCollider.Get()->enabled()};
	};
	// After 0.2 s the wagons are still growing; 20 more frames bring it to 0.6 s, when they are
	// done.
	Loop->Step(10);
	EXPECT_EQ(colliders(0), (std::vector<bool>{false, false})) << "still growing";
	Loop->Step(20);
	EXPECT_EQ(colliders(0), (std::vector<bool>{true, true}));
	EXPECT_EQ(colliders(1), (std::vector<bool>{true, true}));
	EXPECT_EQ(colliders(2), (std::vector<bool>{false, false}));
	train.RemoveWagon(ObstacleType::None);
	// The old third wagon moves up to index 1 and must have its colliders straight away, with no
	// frame in between.
	train.CheckAddRemoveWagons();
	EXPECT_EQ(colliders(1), (std::vector<bool>{true, true})) << "the old third wagon";
}

TEST_F(TrainWorld, AZoneAcceptsWagonCollidersByTheirMarkerIndexAndState) {
	CreateTrain(3);
	TheLibrary->WagonDetectionIndex = 1;
	Loop->Step();
	Engine::Collider& main = *Wagon(0).m_MainCollider.Get();
	Engine::Collider& bonus = *Wagon(0).m_SecondCollider.Get();
	ASSERT_NE(bonus.GetComponent<WagonPhysicsTrigger>(), nullptr);
	Engine::SceneObject& stranger = Engine::SceneObject::Create("Stranger");
	Engine::Collider& loose = stranger.AddComponent<Engine::BoxCollider>();
	const struct Case {
		const char* Name;
		// A collider with a marker is accepted when the marker equals DetectBonus. An empty Marker
		// leaves the one on the bonus collider untouched, and those rows use other colliders.
		bool DetectBonus;
		std::optional<bool> Marker;
		Engine::Collider* Other;
		bool Raised;
	} cases[] = {
	    {"bonus marker, detect bonus", true, true, &bonus, true},
	    {"no marker, detect bonus", true, std::nullopt, &main, true},
	    {"not-bonus marker, detect bonus", true, false, &bonus, false},
	    {"not-bonus marker, detect others", false, false, &bonus, true},
	    {"bonus marker, detect others", false, true, &bonus, false},
	    {"no wagon among the parents", true, std::nullopt, &loose, false},
	    {"third wagon, beyond the index", true, std::nullopt, Wagon(2).m_MainCollider.Get(), false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// A new zone for each case, far down the track from the wagons, so only the direct call
		// below can raise its event.
		WagonTrigger& zone = MakeZone({0, 0, 50}, true);
		zone.m_TriggerOnce = false;
		zone.m_DetectBonusTrigger = c.DetectBonus;
		if (c.Marker.has_value()) {
			bonus.GetComponent<WagonPhysicsTrigger>()->m_IsBonusTrigger = *c.Marker;
		}
		TriggerLog log(zone);
		zone.OnTriggerEnter(*c.Other);
		EXPECT_EQ(log.Wagons.size(), c.Raised ? 1u : 0u);
	}
	// A solid zone hears collisions only, and an ejected wagon no zone at all.
	bonus.GetComponent<WagonPhysicsTrigger>()->m_IsBonusTrigger = true;
	WagonTrigger& solid = MakeZone({0, 0, 50}, false);
	EXPECT_EQ(solid.m_TriggerType, WagonTrigger::TriggerType::Collision);
	TriggerLog solidLog(solid);
	// The lead's main collider passed a trigger zone above, so only the kind of contact can refuse
	// it here.
	solid.OnTriggerEnter(main);
	EXPECT_TRUE(solidLog.Wagons.empty());
	WagonTrigger& zone = MakeZone({0, 0, 50}, true);
	TriggerLog log(zone);
	// Wagon 1 is within the detection index, which leaves this flag as the only reason to be
	// refused.
	Wagon(1).m_CanTrigger = false;
	zone.OnTriggerEnter(*Wagon(1).m_MainCollider.Get());
	EXPECT_TRUE(log.Wagons.empty());
}

TEST_F(TrainWorld, ATriggerOnceZoneReportsTheFirstWagonThroughItOnly) {
	CreateTrain(2);
	WagonTrigger& zone = MakeZone({0, 0.5f, 12}, true);
	TriggerLog log(zone);
	Loop->Step();
	States->ChangeState(State::INGAME);
	Loop->Step(200);
	// The zone ends at 12.25, so at 14 the second wagon has passed it too. Without this check a
	// single report could just mean that it had not arrived.
	ASSERT_GT(Distance(1), 14.0f) << "both wagons went through";
	ASSERT_EQ(log.Wagons.size(), 1u);
	EXPECT_EQ(log.Wagons[0].Get(), &Wagon(0));
	// After its one report the zone shuts itself off, its collider included.
	EXPECT_FALSE(zone.m_CanBeTriggered);
	EXPECT_FALSE(zone.m_Collider.Get()->enabled());
}

TEST_F(TrainWorld, AKnockedOffWagonIsThrownItsPassengersHalfASecondLaterAndItGoesFiveSecondsAfter) {
	CharacterManager& train = CreateTrain(1);
	Seat(2);
	// The handle turns false once the wagon is destroyed, which is how its end is seen below.
	const Engine::Handle<WagonModel> wagon(Wagon(0));
	const std::vector<StickmanBehaviour*> riders = wagon.Get()->WagonView()->GetStickManInWagonPlaces();
	ASSERT_EQ(riders.size(), 2u);
	const Engine::Handle<StickmanBehaviour> rider(riders[0]);
	// Facing +x, a push along the wagon's own forward axis shows up in world x; one along the
	// world's z would fail the checks.
	wagon.Get()->transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
	Loop->Step();
	train.RemoveWagon(ObstacleType::Gate);
	train.CheckAddRemoveWagons();
	EXPECT_FALSE(wagon.Get()->CanTrigger());
	EXPECT_FALSE(wagon.Get()->Rigidbody()->isKinematic());
	EXPECT_FALSE(wagon.Get()->m_MainCollider.Get()->enabled());
	Loop->Step();
	// Forward 5 and up 10 along its own axes (it faces +x), shared with the two riders still jointed to it: the
	// momentum of the three bodies of 1 kg, less a step of gravity each.
	Vector3 momentum = wagon.Get()->Rigidbody()->velocity();
	// The joints pass impulses between wagon and riders, so single velocities vary, but these
	// cancel out in the sum. Upwards that leaves 10 - 3 x 9.81 x 0.02, about 9.41.
	for (const StickmanBehaviour* seated : riders) {
		momentum = momentum + seated->m_MainRigidbody.Get()->velocity();
	}
	EXPECT_NEAR(momentum.x, 5.0f, 0.05f);
	EXPECT_NEAR(momentum.y, 10.0f - 3 * 9.81f * STEP, 0.05f);
	EXPECT_NEAR(momentum.z, 0.0f, 0.05f);
	Loop->Step(22);
	EXPECT_NE(rider.Get()->m_MainJoint.Get(), nullptr) << "still jointed at 0.46 s";
	Loop->Step(3);
	EXPECT_EQ(rider.Get()->m_MainJoint.Get(), nullptr) << "thrown out at 0.5 s";
	// Thrown riders also change layer, in addition to losing their joint.
	EXPECT_EQ(rider.Get()->m_MainRigidbody.Get()->sceneObject().layer(),
	          Engine::LayerMask::NameToLayer(StickmanBehaviour::EJECTED_LAYER_NAME));
	Loop->Step(245);
	EXPECT_TRUE(wagon) << "still there at 5.46 s";
	// Each of the two waits resumes in the first frame past its end.
	Loop->Step(6);
	EXPECT_FALSE(wagon) << "gone by 5.54 s";
}

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "foundations/pooling/ObjectPool.h"

#include <optional>
#include <vector>

namespace Tarvo::Widgets {
/// The coin burst: pooled sprites burst out around a start point, then fly to a destination along a bowed path,
/// each carrying a share of the amount earned, reported as it lands.
class SpriteBurstSpawner : public Engine::Behaviour {
public:
	/// Sideways bow over a flight: 0 at both ends, 1 at mid-flight.
	[[nodiscard]] static const Engine::AnimationCurve& SPREAD_CURVE();

	/// One sprite landed, with its share.
	Engine::Event<SpriteBurstSpawner, double> OnSpriteReachedDestination;
	/// The last sprite in flight landed.
	Engine::Event<SpriteBurstSpawner> OnAllSpritesReachedDestination;

	// Authored settings; set them before the component wakes.
	Engine::Handle<Engine::SceneObject> m_PooledObject;
	int m_InitialCount = 50;
	/// Read every frame of a flight.
	Engine::Handle<Engine::Transform> m_DestinationTransform;
	/// Sound-event numbers: the burst sound plays when above 0, the reach sound when 0 or more.
	int m_BurstSoundEvent = 0;
	int m_ReachSoundEvent = 0;
	float m_ScaleMin = 1.0f;
	float m_ScaleMax = 1.4f;
	float m_Spread = 0.5f;
	/// Seconds of game time; upper bound of a sprite's random start delay.
	float m_BurstDelay = 0.0f;
	float m_BurstDurationMin = 0.2f;
	float m_BurstDurationMax = 0.2f;
	float m_BurstRadiusMin = 50.0f;
	float m_BurstRadiusMax = 100.0f;
	Engine::AnimationCurve m_BurstProgressCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
	Engine::AnimationCurve m_BurstScaleCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
	float m_TravelDurationMin = 1.0f;
	float m_TravelDurationMax = 1.2f;
	Engine::AnimationCurve m_TravelProgressCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
	Engine::AnimationCurve m_TravelScaleCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

	/// Bursts amount sprites carrying value in total from position (in the sprites' space) or the spawner's own;
	/// every flight takes its first step at once.
	void Spawn(int amount, double value, std::optional<Engine::Vector3> position = std::nullopt);
	/// Sprites in flight, of every burst.
	[[nodiscard]] int RemainingSprites() const { return m_RemainingSprites; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;
	void OnDisable() override;

private:
	void SpawnSprite(const Engine::Vector3& from, double moneyValue);
	Engine::Routine Animate(Engine::Handle<Engine::SceneObject> sprite, Engine::Vector3 from, double moneyValue);
	void Arrive(Engine::SceneObject& sprite, double moneyValue);
	// A sprite destroyed in flight leaves the count without landing.
	void Lost(const Engine::Handle<Engine::SceneObject>& sprite);

	Engine::Handle<Pooling::ObjectPool> m_ObjectPool;
	int m_RemainingSprites = 0;
	// Flights cut by deactivation give their sprites back when the spawner goes off.
	std::vector<Engine::Handle<Engine::SceneObject>> m_InFlight;
};
} // namespace Tarvo::Widgets

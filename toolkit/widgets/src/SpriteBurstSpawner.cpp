/*
 * Throws a burst of pooled sprites outward and then flies them to a destination, each carrying a
 * share of a total value. Spawn splits the value and starts one Animate coroutine per sprite
 * obtained from the pool. Arrive returns a sprite to the pool and raises the arrival events, while
 * Lost handles a sprite destroyed on the way. The list of sprites in flight and the remaining
 * count are shared by all bursts, and both have to be updated whenever a flight ends. Awake
 * creates the pool, so it has to run before Spawn can produce anything.
 */
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/random/SharedRandom.h"
#include "toolkit/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tarvo::Widgets {
namespace {
void PlaySound(const int id) {
	Audio::AudioManager::Play(Audio::AudioManager::IntToMainEnum(id));
}

// A point uniformly inside the unit circle, from two draws.
Engine::Vector2 InsideUnitCircle() {
	const float angle = Engine::SharedRandom::Value() * 2.0f * std::numbers::pi_v<float>;
	// The square root keeps the points from crowding the centre: a draw of 0.25 gives radius 0.5,
	// and the inner circle of that radius holds a quarter of the area.
	const float radius = std::sqrt(Engine::SharedRandom::Value());
	return {std::cos(angle) * radius, std::sin(angle) * radius};
}
} // namespace

const Engine::AnimationCurve& SpriteBurstSpawner::SPREAD_CURVE() {
	using Engine::Keyframe;
	using Engine::WeightedMode;
	// Rises from 0 to 1 at half time and falls back to 0, so the sideways bend vanishes at both
	// ends and the sprite still lands on its destination.
	static const Engine::AnimationCurve s_Curve({
	    Keyframe{0.0f, 0.0f, 2.34f, 2.34f, 0.0f, 0.23f, WeightedMode::Both},
	    Keyframe{0.5f, 1.0f, 0.0f, 0.0f, 0.33f, 0.33f, WeightedMode::Both},
	    Keyframe{1.0f, 0.0f, -3.82f, -3.82f, 0.11f, 0.0f, WeightedMode::Both},
	});
	return s_Curve;
}

void SpriteBurstSpawner::Spawn(const int amount, const double value, const std::optional<Engine::Vector3> position) {
	if (m_BurstSoundEvent > 0) {
		PlaySound(m_BurstSoundEvent);
	}
	// Every burst's sprites count, so the all-arrived event waits for the last one in flight.
	const int count = std::max(amount, 0);
	m_RemainingSprites += count;
	const Engine::Vector3 from = position.value_or(transform().position());
	// With a count of 0 this result is unused, because the loop below does not run.
	const double per = value / count;
	double sum = 0.0;
	for (int i = 0; i < count; ++i) {
		// Shares are whole numbers except that the last takes whatever is left, so they add up to
		// the value. Splitting 10 over 3 sprites gives floor(3.33) = 3, floor(6.67) - 3 = 3, and
		// 10 - 6 = 4.
		const double share = i + 1 < count ? std::floor(per * (i + 1)) - sum : value - sum;
		sum += share;
		SpawnSprite(from, share);
	}
}

void SpriteBurstSpawner::SpawnSprite(const Engine::Vector3& from, const double moneyValue) {
	Pooling::ObjectPool* pool = m_ObjectPool.Get();
	Engine::SceneObject* sprite = pool != nullptr ? pool->PoolTake() : nullptr;
	if (sprite == nullptr) {
		// A sprite the pool could not supply will not arrive, so it must leave the count or the
		// final event would wait for it.
		--m_RemainingSprites;
		return;
	}
	m_InFlight.emplace_back(sprite);
	StartRoutine(Animate(sprite, from, moneyValue));
}

Engine::Routine SpriteBurstSpawner::Animate(const Engine::Handle<Engine::SceneObject> sprite, Engine::Vector3 from,
                                            const double moneyValue) {
	using Engine::SharedRandom;
	const float radius = SharedRandom::Range(m_BurstRadiusMin, m_BurstRadiusMax);
	const float burstDuration = SharedRandom::Range(m_BurstDurationMin, m_BurstDurationMax);
	const float travelDuration = SharedRandom::Range(m_TravelDurationMin, m_TravelDurationMax);
	const float scale = SharedRandom::Range(m_ScaleMin, m_ScaleMax);
	const Engine::Vector2 offset = InsideUnitCircle() * radius;

	const Engine::Transform* destination = m_DestinationTransform.Get();
	Engine::Vector3 dest = destination != nullptr ? destination->position() : from;
	const Engine::Vector3 d = (dest - from).normalized();
	// The flight direction turned a quarter in the xy plane; for a flight straight up, (0, 1), it
	// is (-1, 0).
	const Engine::Vector3 right{-d.y, d.x, d.z};
	// The sign makes a sprite bend toward the side it burst to. On that upward flight, an offset
	// pointing left gives a dot product of 1, so radius 2 and m_Spread 0.5 bend it left by up to
	// 1.
	const float spread = radius * m_Spread * Engine::Vector2::Dot(offset.normalized(), {right.x, right.y});
	const Engine::Vector2 burstDestination = Engine::Vector2(from.x, from.y) + offset;
	float clock = 0.0f;
	sprite.Get()->transform().SetPosition(from);

	if (m_BurstDelay > 0.0f) {
		sprite.Get()->SetActive(false);
		co_await Engine::Wait::Seconds(SharedRandom::Range(0.0f, m_BurstDelay));
		// Other code may destroy the sprite during a wait, so the handle is checked after each
		// co_await before it is used again.
		if (sprite.Get() == nullptr) {
			Lost(sprite);
			co_return;
		}
		sprite.Get()->SetActive(true);
	}
	while (clock < burstDuration) {
		Engine::Transform& moved = sprite.Get()->transform();
		const float t = clock / burstDuration;
		const float size = scale * m_BurstScaleCurve.Evaluate(t);
		moved.SetLocalScale({size, size, size});
		const float p = std::clamp(m_BurstProgressCurve.Evaluate(t), 0.0f, 1.0f);
		// z fades to 0 as the burst progresses, matching the travel phase, which keeps z at 0.
		moved.SetPosition({from.x + (burstDestination.x - from.x) * p, from.y + (burstDestination.y - from.y) * p,
		                   from.z * (1.0f - p)});
		clock += Engine::Time::DeltaTime();
		co_await nullptr;
		if (sprite.Get() == nullptr) {
			Lost(sprite);
			co_return;
		}
	}
	clock = 0.0f;
	// The travel starts from where the burst really ended, which need not be the planned burst
	// destination.
	from = sprite.Get()->transform().position();
	while (clock < travelDuration) {
		Engine::Transform& moved = sprite.Get()->transform();
		const float t = clock / travelDuration;
		if (const Engine::Transform* target = m_DestinationTransform.Get()) {
			// Read again each frame so that sprites follow a moving destination; if it disappears,
			// its last known position is used.
			dest = target->position();
		}
		const float p = std::clamp(m_TravelProgressCurve.Evaluate(t), 0.0f, 1.0f);
		const float s = SPREAD_CURVE().Evaluate(t);
		moved.SetPosition({from.x + (dest.x - from.x) * p + right.x * spread * s,
		                   from.y + (dest.y - from.y) * p + right.y * spread * s, 0.0f});
		const float size = scale * m_TravelScaleCurve.Evaluate(t);
		moved.SetLocalScale({size, size, size});
		clock += Engine::Time::DeltaTime();
		co_await nullptr;
		if (sprite.Get() == nullptr) {
			Lost(sprite);
			co_return;
		}
	}
	Arrive(*sprite.Get(), moneyValue);
}

void SpriteBurstSpawner::Arrive(Engine::SceneObject& sprite, const double moneyValue) {
	const auto found = std::find(m_InFlight.begin(), m_InFlight.end(), Engine::Handle<Engine::SceneObject>(&sprite));
	if (found != m_InFlight.end()) {
		// Taken off the list before the events are raised, so a handler that disables the spawner
		// does not return this sprite a second time.
		m_InFlight.erase(found);
	}
	if (Pooling::ObjectPool* pool = m_ObjectPool.Get()) {
		pool->PoolReturn(&sprite);
	}
	if (m_ReachSoundEvent >= 0) {
		PlaySound(m_ReachSoundEvent);
	}
	OnSpriteReachedDestination.Raise(moneyValue);
	// Counted down after the arrival event, so a handler that spawns another burst raises the
	// count first and the final event waits for it.
	--m_RemainingSprites;
	if (m_RemainingSprites == 0) {
		OnAllSpritesReachedDestination.Raise();
	}
}

void SpriteBurstSpawner::Lost(const Engine::Handle<Engine::SceneObject>& sprite) {
	const auto found = std::find(m_InFlight.begin(), m_InFlight.end(), sprite);
	// The count drops just when the sprite was still listed, so one sprite cannot be subtracted
	// twice.
	if (found != m_InFlight.end()) {
		m_InFlight.erase(found);
		--m_RemainingSprites;
	}
}

void SpriteBurstSpawner::Awake() {
	Pooling::ObjectPool& pool = sceneObject().AddComponent<Pooling::ObjectPool>();
	pool.SetPoolData(m_PooledObject.Get(), m_InitialCount, Pooling::ObjectPool::ExtensionMethod::Add);
	m_ObjectPool = &pool;
}

void SpriteBurstSpawner::OnDisable() {
	// The flights stop with the spawner: their sprites go back and leave the count.
	StopAllRoutines();
	Pooling::ObjectPool* pool = m_ObjectPool.Get();
	for (const Engine::Handle<Engine::SceneObject>& sprite : m_InFlight) {
		if (pool != nullptr && sprite.Get() != nullptr) {
			pool->PoolReturn(sprite.Get());
		}
		// Applies to destroyed sprites too: they are still listed and counted, though there is
		// nothing to return to the pool.
		--m_RemainingSprites;
	}
	m_InFlight.clear();
}
} // namespace Tarvo::Widgets

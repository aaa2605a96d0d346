#pragma once

#include "BrenkWorld.h"

#include "game/brenk/CameraManager.h"
#include "game/brenk/CoinManager.h"
#include "game/brenk/CurrenciesManager.h"
#include "game/brenk/KeyManager.h"

#include "toolkit/widgets/CountingText.h"
#include "toolkit/widgets/SpriteBurstSpawner.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace BrenkTests {
/// The game with its coin and key counters, frames of 0.1 s. Every sprite bursts for 0.2 s and flies for 0.5 s,
/// so a burst lands whole, in spawn order, seven frames after it starts; Scatter() spreads the flights instead.
class CurrencyWorld : public BrenkWorld {
protected:
	CurrencyWorld() {
		Loop->SetDeltaTime(0.1f);
		Game = &CreateGame();
		Currencies = &Engine::SceneObject::Create("Currencies").AddComponent<Mirrowick::Brenk::CurrenciesManager>();
		Coins = &Counter<Mirrowick::Brenk::CoinManager>("Coins", CoinSpawn);
		Keys = &Counter<Mirrowick::Brenk::KeyManager>("Keys", KeySpawn);
		KeyText = &Engine::SceneObject::Create("KeyText").AddComponent<Engine::Text>();
		Keys->m_KeyCountText = KeyText;
		Currencies->m_CoinManager = Coins;
		Currencies->m_KeyManager = Keys;
		Loop->Step();
	}

	/// A camera rig of only a camera, seen by the counters as the game camera.
	static Engine::Camera& GameCamera() {
		Engine::SceneObject& rig = Engine::SceneObject::Create("CameraRig");
		rig.SetActive(false);
		Engine::Camera& camera = rig.AddComponent<Engine::Camera>();
		rig.AddComponent<Mirrowick::Brenk::CameraManager>().m_Camera = &camera;
		rig.SetActive(true);
		return camera;
	}

	/// Flights from 0.3 to 1.5 s, so a burst lands over several frames.
	void Scatter(Mirrowick::Brenk::Currency& counter) {
		Tarvo::Widgets::SpriteBurstSpawner& spawner = *counter.m_SpriteBurstSpawner.Get();
		spawner.m_TravelDurationMin = 0.1f;
		spawner.m_TravelDurationMax = 1.3f;
	}

	Mirrowick::Brenk::GameManager* Game = nullptr;
	Mirrowick::Brenk::CurrenciesManager* Currencies = nullptr;
	Mirrowick::Brenk::CoinManager* Coins = nullptr;
	Mirrowick::Brenk::KeyManager* Keys = nullptr;
	Engine::Text* KeyText = nullptr;
	Engine::Transform* CoinSpawn = nullptr;
	Engine::Transform* KeySpawn = nullptr;

private:
	template <typename T> T& Counter(const std::string& name, Engine::Transform*& spawnPosition) {
		Engine::SceneObject& sprite = Engine::SceneObject::Create(name + "Sprite");
		Engine::SceneObject& label = Engine::SceneObject::Create(name + "Label");
		label.AddComponent<Engine::Text>();
		Tarvo::Widgets::CountingText& counting = label.AddComponent<Tarvo::Widgets::CountingText>();
		Engine::SceneObject& burst = Engine::SceneObject::Create(name + "Burst");
		burst.SetActive(false);
		Tarvo::Widgets::SpriteBurstSpawner& spawner = burst.AddComponent<Tarvo::Widgets::SpriteBurstSpawner>();
		spawner.m_PooledObject = &sprite;
		spawner.m_InitialCount = 20;
		spawner.m_DestinationTransform = &label.transform();
		spawner.m_TravelDurationMin = 0.5f;
		spawner.m_TravelDurationMax = 0.5f;
		spawner.m_ReachSoundEvent = -1;
		burst.SetActive(true);
		spawnPosition = &Engine::SceneObject::Create(name + "Spawn").transform();
		spawnPosition->SetPosition({100.0f, 50.0f, 0.0f});
		T& counter = Engine::SceneObject::Create(name).AddComponent<T>();
		counter.m_SpriteBurstSpawner = &spawner;
		counter.m_CountingMoney = &counting;
		counter.m_SpawnPosition = spawnPosition;
		return counter;
	}
};
} // namespace BrenkTests

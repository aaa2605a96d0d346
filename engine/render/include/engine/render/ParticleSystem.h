#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Engine {
/// What a system does once it has stopped and its last particle has died.
enum class ParticleSystemStopAction { None = 0, Callback = 3 };
/// Where particles live: Local particles move with the system's object, World ones stay where they were emitted.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

/// How a particle system emits and how its particles live; read live, so changes apply from the next update.
struct ParticleSystemMain {
	/// Seconds of one emission cycle.
	float duration = 5.0f;
	/// Starts a new cycle after each one instead of stopping emission.
	bool loop = true;
	/// Plays whenever the object becomes active.
	bool playOnAwake = true;
	/// Seconds each particle lives.
	float startLifetime = 5.0f;
	/// World units per second, along the emission direction.
	float startSpeed = 5.0f;
	/// Width of a particle's square in world units.
	float startSize = 1.0f;
	Color startColor = Color::white;
	/// Times the standard gravity of 9.81 units/s^2 down the world's Y.
	float gravityModifier = 0.0f;
	/// Particles alive at once; emission beyond it is dropped.
	int maxParticles = 1000;
	ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
	ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
	/// Particles per second while emitting.
	float rateOverTime = 10.0f;
	/// Half-angle in degrees of the cone around the object's forward that particles leave along.
	float shapeAngle = 25.0f;
	/// Factor on the size by the fraction of the particle's life lived (0..1); no keys means 1.
	AnimationCurve sizeOverLifetime;
	/// Factor on the start colour by the fraction of the particle's life lived.
	Gradient colorOverLifetime;
};

/// A simple particle emitter drawn as camera-facing squares. It stops once emission has ended (Stop, or the end of
/// a non-looping cycle) and every particle has died; with the Callback stop action every behaviour on its object
/// then gets OnParticleSystemStopped, once per stop. Particles advance in the Update phase by the frame clock.
/// Without a material of its own it draws with a shared "Particles/Standard Unlit" one.
class ParticleSystem : public Renderer {
public:
	/// The settings; changes apply from the next update.
	[[nodiscard]] ParticleSystemMain& main() { return m_Main; }
	[[nodiscard]] const ParticleSystemMain& main() const { return m_Main; }

	/// Starts emitting from the start of a cycle (keeps playing when it already is), with the systems on child
	/// objects too when asked.
	void Play(bool withChildren = true);
	/// Ends emission; the system stops when its last particle dies (at once when cleared).
	void Stop(bool withChildren = true,
	          ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
	/// Removes every particle at once.
	void Clear(bool withChildren = true);
	/// Emits count particles now, up to the maximum, whether or not the system is playing.
	void Emit(int count);

	/// Emitting or with particles alive.
	[[nodiscard]] bool isPlaying() const { return m_Alive; }
	[[nodiscard]] bool isStopped() const { return !m_Alive; }
	[[nodiscard]] bool isEmitting() const { return m_Emitting; }
	/// Playing here or, when asked, on a child system.
	[[nodiscard]] bool IsAlive(bool withChildren = true) const;
	[[nodiscard]] int particleCount() const { return static_cast<int>(m_Particles.size()); }
	/// Seconds into the current cycle.
	[[nodiscard]] float time() const { return m_Time; }

	[[nodiscard]] Bounds bounds() const override;
	void CollectDraws(const Camera& camera, std::vector<DrawRecord>& draws) override;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override;

protected:
	void OnEnable() override;
	void OnDisable() override;
	void Update() override;

private:
	struct Particle {
		Vector3 Position;
		Vector3 Velocity;
		float Age = 0.0f;
		float Lifetime = 1.0f;
	};
	template <typename Action> void ForSystems(bool withChildren, Action action);
	void EmitOne();
	void Simulate(float deltaTime);
	void EndIfDone();
	[[nodiscard]] Vector3 WorldPosition(const Particle& particle) const;

	ParticleSystemMain m_Main;
	std::vector<Particle> m_Particles;
	bool m_Alive = false;
	bool m_Emitting = false;
	float m_Time = 0.0f;
	float m_EmitDebt = 0.0f;
	std::shared_ptr<Mesh> m_Mesh = std::make_shared<Mesh>();
};
} // namespace Engine

/*
 * Simulates particles on the CPU and draws them as quads facing the camera. Play sets m_Alive and
 * m_Emitting; Stop or the end of a non-looping run clears m_Emitting, and EndIfDone clears m_Alive
 * once the last particle is gone. While alive, Update runs Simulate, which ages and moves the
 * particles and then emits new ones through Emit. CollectDraws rebuilds the system's own mesh from
 * the current particles on each call.
 */
#include "engine/render/ParticleSystem.h"

#include "DynamicGeometry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/random/SharedRandom.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float GRAVITY = 9.81f;
// A float holds every integer up to 2^24 exactly, so the division in Random01 does not round.
constexpr int RANDOM_STEPS = 1 << 24;

float Random01() {
	return static_cast<float>(SharedRandom::Range(0, RANDOM_STEPS)) / static_cast<float>(RANDOM_STEPS);
}

// A direction inside the cone of half-angle degrees around +Z.
Vector3 ConeDirection(const float degrees) {
	// The tilt is uniform in angle, not in solid angle, so directions gather towards the axis. An
	// angle of 120 is treated as 90.
	const float tilt = std::clamp(degrees, 0.0f, 90.0f) * Scalar::Deg2Rad * Random01();
	const float turn = 2.0f * Scalar::PI * Random01();
	return {std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt)};
}
} // namespace

template <typename Action> void ParticleSystem::ForSystems(const bool withChildren, Action action) {
	if (!withChildren) {
		action(*this);
		return;
	}
	// Passing true takes in inactive children. This system gets no separate call here; the search
	// result is the whole list.
	for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) {
		action(*system);
	}
}

void ParticleSystem::Play(const bool withChildren) {
	ForSystems(withChildren, [](ParticleSystem& system) {
		// A system that is already emitting keeps its clock and its fraction of a particle, so
		// repeated Play calls do not restart it.
		if (!system.m_Emitting) {
			system.m_Time = 0.0f;
			system.m_EmitDebt = 0.0f;
		}
		system.m_Alive = true;
		system.m_Emitting = true;
	});
}

void ParticleSystem::Stop(const bool withChildren, const ParticleSystemStopBehavior stopBehavior) {
	ForSystems(withChildren, [stopBehavior](ParticleSystem& system) {
		system.m_Emitting = false;
		if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
			system.m_Particles.clear();
		}
		// A system left without particles ends here, callback included; otherwise Update ends it
		// when the last particle dies.
		system.EndIfDone();
	});
}

void ParticleSystem::Clear(const bool withChildren) {
	ForSystems(withChildren, [](ParticleSystem& system) { system.m_Particles.clear(); });
}

void ParticleSystem::Emit(const int count) {
	for (int i = 0; i < count && particleCount() < m_Main.maxParticles; ++i) {
		EmitOne();
	}
	// Particles emitted without Play still need Update to age them, and Update skips a system that
	// is not alive.
	m_Alive = m_Alive || !m_Particles.empty();
}

bool ParticleSystem::IsAlive(const bool withChildren) const {
	if (!withChildren) {
		return m_Alive;
	}
	const std::vector<ParticleSystem*> systems = GetComponentsInChildren<ParticleSystem>(true);
	return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* system) { return system->m_Alive; });
}

void ParticleSystem::EmitOne() {
	Particle& particle = m_Particles.emplace_back();
	const Vector3 direction = ConeDirection(m_Main.shapeAngle);
	// World particles take their place and direction at birth and do not follow the system later;
	// local ones are transformed when WorldPosition is called.
	if (m_Main.simulationSpace == ParticleSystemSimulationSpace::World) {
		particle.Position = transform().position();
		particle.Velocity = transform().TransformDirection(direction) * m_Main.startSpeed;
	} else {
		particle.Velocity = direction * m_Main.startSpeed;
	}
	particle.Lifetime = std::max(m_Main.startLifetime, 0.0f);
}

void ParticleSystem::OnEnable() {
	if (m_Main.playOnAwake) {
		Play(false);
	}
}

void ParticleSystem::OnDisable() {
	// An inactive system holds nothing: a pooled copy starts afresh when it is taken again.
	m_Particles.clear();
	// Set directly instead of through EndIfDone, so disabling sends no stop callback.
	m_Alive = false;
	m_Emitting = false;
}

void ParticleSystem::Update() {
	if (!m_Alive) {
		return;
	}
	Simulate(Time::DeltaTime());
	EndIfDone();
}

void ParticleSystem::Simulate(const float deltaTime) {
	Vector3 gravity{0.0f, -GRAVITY * m_Main.gravityModifier * deltaTime, 0.0f};
	if (m_Main.simulationSpace == ParticleSystemSimulationSpace::Local) {
		// Gravity points down in the world, so local particles need it turned into the system's
		// axes to fall straight when the system is tilted.
		gravity = transform().InverseTransformDirection(gravity);
	}
	for (Particle& particle : m_Particles) {
		particle.Age += deltaTime;
		particle.Velocity += gravity;
		particle.Position += particle.Velocity * deltaTime;
	}
	// Runs before emission, so new particles start at age 0 and first move in the next step.
	std::erase_if(m_Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
	if (!m_Emitting) {
		return;
	}
	// Keeps fmod below from dividing by zero.
	const float duration = std::max(m_Main.duration, 0.0001f);
	float emitting = deltaTime;
	if (!m_Main.loop && m_Time + deltaTime >= duration) {
		// The last step emits just for the time left: with duration 5, m_Time 4 and a step of 2,
		// one second counts.
		emitting = duration - m_Time;
		m_Emitting = false;
	}
	m_Time = m_Main.loop ? std::fmod(m_Time + deltaTime, duration) : std::min(m_Time + deltaTime, duration);
	m_EmitDebt += std::max(m_Main.rateOverTime, 0.0f) * std::max(emitting, 0.0f);
	// Whole particles are emitted and the fraction carries over: rate 10 over 0.25 s gives 2.5, so
	// 2 are due and 0.5 stays. Particles over maxParticles are dropped, not owed.
	const int due = static_cast<int>(m_EmitDebt);
	m_EmitDebt -= static_cast<float>(due);
	Emit(due);
}

void ParticleSystem::EndIfDone() {
	if (!m_Alive || m_Emitting || !m_Particles.empty()) {
		return;
	}
	// Cleared before the callbacks, so a Play made inside one is not undone afterwards.
	m_Alive = false;
	if (m_Main.stopAction == ParticleSystemStopAction::Callback) {
		for (Behaviour* behaviour : GetComponents<Behaviour>()) {
			behaviour->OnParticleSystemStopped();
		}
	}
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
	return m_Main.simulationSpace == ParticleSystemSimulationSpace::World
	           ? particle.Position
	           : transform().TransformPoint(particle.Position);
}

Bounds ParticleSystem::bounds() const {
	if (m_Particles.empty()) {
		return Renderer::bounds();
	}
	Vector3 low = WorldPosition(m_Particles.front());
	Vector3 high = low;
	for (const Particle& particle : m_Particles) {
		const Vector3 position = WorldPosition(particle);
		low = Vector3::Min(low, position);
		high = Vector3::Max(high, position);
	}
	// The box around the centres grows by startSize on each axis, half to either side; a negative
	// size counts by its magnitude.
	const float size = std::abs(m_Main.startSize);
	return {(low + high) * 0.5f, high - low + Vector3{size, size, size}};
}

void ParticleSystem::CollectDraws(const Camera& camera, std::vector<DrawRecord>& draws) {
	if (m_Particles.empty()) {
		return;
	}
	const Vector3 right = camera.transform().right();
	const Vector3 up = camera.transform().up();
	Detail::DynamicGeometry geometry;
	geometry.Vertices.reserve(m_Particles.size() * 4);
	for (const Particle& particle : m_Particles) {
		const float lived = particle.Lifetime > 0.0f ? particle.Age / particle.Lifetime : 1.0f;
		const float factor = m_Main.sizeOverLifetime.Length() > 0 ? m_Main.sizeOverLifetime.Evaluate(lived) : 1.0f;
		const float half = 0.5f * m_Main.startSize * factor;
		const Vector3 centre = WorldPosition(particle);
		// Corners run bottom left, top left, top right, bottom right, so the second particle, with
		// first = 4, gets triangles 4, 5, 6 and 4, 6, 7.
		const int first = static_cast<int>(geometry.Vertices.size());
		geometry.Vertices.insert(geometry.Vertices.end(),
		                         {centre - right * half - up * half, centre - right * half + up * half,
		                          centre + right * half + up * half, centre + right * half - up * half});
		const Color color = m_Main.startColor * m_Main.colorOverLifetime.Evaluate(lived);
		geometry.Colors.insert(geometry.Colors.end(), {color, color, color, color});
		geometry.Uv.insert(geometry.Uv.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
		geometry.Triangles.insert(geometry.Triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
	}
	geometry.WriteTo(*m_Mesh);
	// The vertices are already in world space, hence the identity matrix.
	AddDraw(m_Mesh, 0, MaterialOrDefault("Particles/Standard Unlit"), Matrix4x4::identity, draws);
}

std::unique_ptr<Component> ParticleSystem::Clone() const {
	std::unique_ptr<Component> copy = CloneAs(*this);
	auto& system = static_cast<ParticleSystem&>(*copy);
	// CollectDraws writes into m_Mesh, so a shared one would let the copy and the original
	// overwrite each other's quads.
	system.m_Mesh = std::make_shared<Mesh>();
	system.m_Particles.clear();
	system.m_Alive = false;
	system.m_Emitting = false;
	return copy;
}
} // namespace Engine

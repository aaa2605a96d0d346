#pragma once

namespace Mirrowick::Brenk {
/// Registers the engine components the game's authored templates carry, each read from its own fields:
/// "MeshFilter" {"primitive", "size"}, "MeshRenderer" {"materials": [material resources]}, "BoxCollider"
/// {"center", "size", "isTrigger"}, "SphereCollider" {"center", "radius", "isTrigger"}, "Rigidbody" {"isKinematic",
/// "useGravity", "mass"}, "FixedJoint" {}, "ParticleSystem" {the emitter's main settings} and "Animator"
/// {"parameters": [{"name", "type": "Float" | "Int" | "Bool" | "Trigger"}]}, and the toolkit's "PathFollower" {its
/// settings as m_ fields, m_UpdateType by number}.
void RegisterEngineComponentReaders();
} // namespace Mirrowick::Brenk
